/*
 * Checks how the score table is ranked and how a name is entered, working on the global `scores`
 * that start_test_game resets before each test. A name entry goes through begin_name_entry, then
 * one name_entry_act per frame, then finish_name_entry, which puts the name in the table, sorts it
 * and saves the file. The place and letter where an entry ended are kept in globals and decide how
 * the next one begins, so the order of entries matters within a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "input.h"
#include "quindo_test_support.h"
#include "scores.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

class QuindoScores : public ::testing::Test {
protected:
    void SetUp() override { start_test_game(); }
    void TearDown() override { stop_test_game(); }

    // Needs at least kScoreCount rows, with names short enough for the field and its NUL, since
    // strcpy checks neither. The field is zeroed first so that no bytes of an earlier name stay
    // behind the new one.
    static void set_table(const std::vector<std::pair<const char*, int>>& rows) {
        for (int k = 0; k < kScoreCount; ++k) {
            std::memset(scores[k].name, 0, kNameFieldSize);
            std::strcpy(scores[k].name, rows[k].first);
            scores[k].seconds = rows[k].second;
        }
    }
    // Puts the whole table in one string, so a single comparison checks names and times together
    // and a failure shows the full order.
    static std::string order() {
        std::string text;
        for (const ScoreEntry& entry : scores)
            text += std::string(entry.name) + ":" + std::to_string(entry.seconds) + " ";
        return text;
    }
};

// The new time comes in at the tenth place. Ties below the place it takes turn by one, the first
// of the run going last: A B C becomes B C A. Ties above it keep their order. A stable sort would
// leave A before B in the first case and fail.
TEST_F(QuindoScores, SortPlacesTheNewTimeAndTurnsTheRunOfTiesBelowIt) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> table;
        const char* expected;
    } cases[] = {
        {"the 95-seconds example",
         {{"P", 100},
          {"Q", 90},
          {"R", 80},
          {"A", 70},
          {"B", 70},
          {"S", 60},
          {"T", 50},
          {"U", 40},
          {"V", 30},
          {"NEW", 95}},
         "P:100 NEW:95 Q:90 R:80 B:70 A:70 S:60 T:50 U:40 V:30 "},
        {"a new time equal to others ends after them",
         {{"P", 100},
          {"A", 50},
          {"B", 50},
          {"C", 50},
          {"S", 40},
          {"T", 30},
          {"U", 20},
          {"V", 10},
          {"W", 5},
          {"NEW", 50}},
         "P:100 A:50 B:50 C:50 NEW:50 S:40 T:30 U:20 V:10 W:5 "},
        {"a run of three ties below the new place turns by one",
         {{"P", 100},
          {"A", 7},
          {"B", 7},
          {"C", 7},
          {"S", 6},
          {"T", 5},
          {"U", 4},
          {"V", 3},
          {"W", 2},
          {"NEW", 8}},
         "P:100 NEW:8 B:7 C:7 A:7 S:6 T:5 U:4 V:3 W:2 "},
        {"a new best",
         {{"P", 10},
          {"Q", 9},
          {"R", 8},
          {"S", 7},
          {"T", 6},
          {"U", 5},
          {"V", 4},
          {"W", 3},
          {"X", 2},
          {"NEW", 11}},
         "NEW:11 P:10 Q:9 R:8 S:7 T:6 U:5 V:4 W:3 X:2 "},
    };
    for (const auto& c : cases) {
        set_table(c.table);
        sort_scores();
        EXPECT_EQ(c.expected, order()) << c.what;
    }
}

// Each text is copied only up to and including its NUL. "AB" and its NUL cover "LON" in the first
// field and leave "GER NAME HERE" behind; the 17 bytes going the other way leave the last three
// c's. These leftovers count because a save writes the whole field.
TEST_F(QuindoScores, TheSwapMovesTextsAndLeavesTheOldBytesAfterEachNul) {
    char a[kNameFieldSize];
    char b[kNameFieldSize];
    std::memcpy(a, "LONGER NAME HERE\0xyz", kNameFieldSize);
    std::memcpy(b, "AB\0ccccccccccccccccc", kNameFieldSize);
    swap_name_texts(a, b);
    EXPECT_EQ(0, std::memcmp(a, "AB\0GER NAME HERE\0xyz", kNameFieldSize));
    EXPECT_EQ(0, std::memcmp(b, "LONGER NAME HERE\0ccc", kNameFieldSize));
}

TEST_F(QuindoScores, TiesQualify) {
    // The tenth time is the bar to reach: with 12 there, 12 is enough and 11 is not.
    scores[kScoreCount - 1].seconds = 12;
    EXPECT_TRUE(qualifies(13));
    EXPECT_TRUE(qualifies(12));
    EXPECT_FALSE(qualifies(11));
}

// Drives name_entry_act as enter_name does: flags cleared, one key pressed, one act per frame.
class QuindoNameWheel : public QuindoScores {
protected:
    // A key of -1 means a frame without a press. The key is set after clear_input, which would
    // wipe it otherwise. The character is shown before the act, so a turn of the wheel or a move
    // reaches the name only in the next frame.
    void frame(NameEntry& entry, int key = -1) {
        clear_input();
        show_wheel_character(entry);
        if (key >= 0)
            key_state[key] = 1;
        name_entry_act(entry);
    }
    // The seven empty frames use up the pause after an action, so the next press is sure to be
    // taken.
    void press_and_wait(NameEntry& entry, int key) {
        frame(entry, key);
        for (int i = 0; i < 7; ++i)
            frame(entry);
    }
};

TEST_F(QuindoNameWheel, TheFirstEntryStartsWithAAtTheFirstPlace) {
    NameEntry entry = begin_name_entry();
    show_wheel_character(entry);
    EXPECT_STREQ("A               ", entry.name);
    EXPECT_EQ(0, entry.p);
    EXPECT_EQ(1, entry.k);
}

TEST_F(QuindoNameWheel, TheWheelWrapsAndThePositionStopsAtItsEnds) {
    // Turning wraps both ways, 0 to 37 and 37 to 0, while next at 15 and erase at 0 stay put.
    // Keyboard keys and pad buttons are mixed so that both are covered.
    const struct {
        const char* what;
        int p, k;
        int key;
        int p_after, k_after;
    } cases[] = {
        {"down at a blank", 0, 0, SDLK_DOWN, 0, 37},
        {"up at the last blank", 0, 37, kPadUp, 0, 0},
        {"up from Z to 0", 3, 26, SDLK_UP, 3, 27},
        {"next at the end", 15, 5, SDLK_d, 15, 5},
        {"next", 4, 5, kPadB, 5, 5},
        {"erase at the start", 0, 5, SDLK_s, 0, 5},
        {"erase", 6, 5, kPadX, 5, 5},
    };
    for (const auto& c : cases) {
        // A new entry for each case keeps the pause after one action from swallowing the next
        // case's key.
        NameEntry entry = begin_name_entry();
        entry.p = c.p;
        entry.k = c.k;
        frame(entry, c.key);
        EXPECT_EQ(c.p_after, entry.p) << c.what;
        EXPECT_EQ(c.k_after, entry.k) << c.what;
    }
}

// UP stays pressed throughout: frame 1 acts, frames 2 to 8 are ignored and frame 9 acts again.
TEST_F(QuindoNameWheel, SevenFramesAfterAnActionTakeNone) {
    NameEntry entry = begin_name_entry();
    frame(entry, SDLK_UP);  // B
    EXPECT_EQ(2, entry.k);
    for (int i = 0; i < 7; ++i) {
        frame(entry, SDLK_UP);
        EXPECT_EQ(2, entry.k) << "locked frame " << i;
    }
    frame(entry, SDLK_UP);
    EXPECT_EQ(3, entry.k);
}

TEST_F(QuindoNameWheel, EraseBlanksBothPlacesAndTheWheelShowsAtOnce) {
    NameEntry entry = begin_name_entry();
    press_and_wait(entry, SDLK_UP);  // B at 0
    press_and_wait(entry, SDLK_d);   // to 1, which shows B at once
    EXPECT_STREQ("BB              ", entry.name);
    press_and_wait(entry, SDLK_DOWN);  // A at 1
    press_and_wait(entry, SDLK_s);     // erase: 1 blank, back to 0, 0 blank ...
    // The name was "BA" before the erase, so "AA" here would mean that place 1 had not been
    // blanked.
    EXPECT_STREQ("A               ", entry.name) << "... then the wheel's A shows at 0";
}

TEST_F(QuindoNameWheel, StartOrEscAcceptsAndTheStateCarriesToTheNextEntry) {
    // finish_name_entry saves the table, so the test needs a folder of its own to write in.
    TempDir dir(TempDir::Mode::enter);
    write_file(dir.file("quindo/.keep"), "");
    NameEntry entry = begin_name_entry();
    press_and_wait(entry, SDLK_UP);    // B
    press_and_wait(entry, SDLK_d);     // position 1
    press_and_wait(entry, SDLK_DOWN);  // A
    frame(entry, SDLK_x);
    EXPECT_TRUE(entry.done);
    finish_name_entry(entry, 42);
    EXPECT_STREQ("BA              ", scores[0].name);
    EXPECT_EQ(42, scores[0].seconds);

    NameEntry next = begin_name_entry();
    EXPECT_EQ(1, next.p);
    EXPECT_EQ(1, next.k);
    EXPECT_STREQ("BA              ", next.name);
    frame(next, SDLK_ESCAPE);
    EXPECT_TRUE(next.done) << "ESC accepts like START";
}

// The kept letter counts only when the last entry ended past the first place: 20 is dropped at
// place 0 and used at place 3.
TEST_F(QuindoNameWheel, ANameEndedAtTheStartBeginsTheNextEntryWithA) {
    last_name_position = 0;
    last_letter_index = 20;
    EXPECT_EQ(1, begin_name_entry().k);
    last_name_position = 3;
    EXPECT_EQ(20, begin_name_entry().k);
}

TEST_F(QuindoNameWheel, TheNameFillsTheTenthFieldsFirstSeventeenBytesOnly) {
    TempDir dir(TempDir::Mode::enter);
    write_file(dir.file("quindo/.keep"), "");
    // "QRS" fills bytes 17 to 19, just behind the 16 characters and the NUL that a name entry
    // writes.
    std::memcpy(scores[kScoreCount - 1].name, "TALBRENOX\0\0\0\0\0\0\0\0QRS", kNameFieldSize);
    NameEntry entry = begin_name_entry();
    frame(entry, SDLK_x);
    finish_name_entry(entry, 0);  // a tie with everyone: stays tenth
    EXPECT_EQ(0,
              std::memcmp(scores[kScoreCount - 1].name, "A               \0QRS", kNameFieldSize));
    const std::vector<uint8_t> bytes = read_bytes(dir.file("quindo/scores.dat"));
    ASSERT_EQ(kScoreFileSize, bytes.size());
    // The tenth record starts at 9 * 24 = 216, and its name field ends before byte 236.
    EXPECT_EQ(std::string("A               \0QRS", 20),
              std::string(bytes.begin() + 216, bytes.begin() + 236));
}

}  // namespace
