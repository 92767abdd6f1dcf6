#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "game_fixture.h"
#include "high_scores.h"
#include "name_entry.h"
#include "platform/quit_signals.h"
#include "system.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// The entry's input logic runs without a screen or a picture; the drawing test and the screen
// loop of enter_name make the pictures.
class NameEntryTest : public ::testing::Test {
protected:
    void SetUp() override { clear_button_flags(); }
    void TearDown() override {
        clear_button_flags();
        free_test_assets();
        std::memset(high_scores, 0, sizeof high_scores);
        score = 0;
    }
    // One frame with exactly these buttons held; `any` as the last event left it.
    static void frame(NameEntry& entry, std::initializer_list<int> held, uint8_t any) {
        hold_buttons(held, any);
        entry.update();
    }
};

TEST_F(NameEntryTest, BStillHeldFromTheGameIsNotTakenUntilARelease) {
    NameEntry entry;
    frame(entry, {kPadB}, 1);
    EXPECT_EQ(0, entry.length);
    frame(entry, {}, 0);
    frame(entry, {kPadB}, 1);
    EXPECT_EQ(1, entry.length);
    EXPECT_STREQ("!", entry.name);
}

TEST_F(NameEntryTest, NameHoldsAtMost15Characters) {
    NameEntry entry;
    for (int i = 0; i < 16; ++i) {
        frame(entry, {}, 0);
        frame(entry, {kPadB}, 1);
    }
    EXPECT_EQ(15, entry.length);
    EXPECT_EQ(15u, std::strlen(entry.name));
    EXPECT_EQ('\0', entry.name[15]);
}

TEST_F(NameEntryTest, YDeletesTheLastCharacterAndDoesNothingOnAnEmptyName) {
    NameEntry entry;
    frame(entry, {kPadY}, 0);
    EXPECT_EQ(0, entry.length);
    EXPECT_EQ(0, entry.latch);  // nothing taken, so a B in the next frame still acts
    frame(entry, {kPadB}, 1);
    EXPECT_STREQ("!", entry.name);
    frame(entry, {kPadB}, 1);  // held on: latched
    EXPECT_STREQ("!", entry.name);
    frame(entry, {}, 0);
    frame(entry, {kPadRight}, 1);
    frame(entry, {kPadB}, 1);
    EXPECT_STREQ("!\"", entry.name);
    frame(entry, {kPadY}, 1);  // latched by that B
    EXPECT_EQ(2, entry.length);
    frame(entry, {}, 0);
    frame(entry, {kPadY}, 1);
    EXPECT_STREQ("!", entry.name);
    EXPECT_EQ(1, entry.length);
}

TEST_F(NameEntryTest, YAndBInOneFrameOnlyDelete) {
    NameEntry entry;
    frame(entry, {kPadB}, 0);
    frame(entry, {}, 0);
    frame(entry, {kPadB, kPadY}, 0);
    EXPECT_EQ(0, entry.length);
}

TEST_F(NameEntryTest, StartEndsOnlyANonEmptyName) {
    NameEntry entry;
    button_held[kPadStart] = 1;
    EXPECT_FALSE(entry.finished());
    frame(entry, {kPadB}, 0);
    button_held[kPadStart] = 1;
    EXPECT_TRUE(entry.finished());
}

TEST_F(NameEntryTest, HeldRightMovesAtOnceThenEvery8FramesAndStopsAtZ) {
    NameEntry entry;
    std::vector<int> moves;
    for (int f = 1; f <= 30; ++f) {
        const int before = entry.cursor;
        frame(entry, {kPadRight}, 1);
        if (entry.cursor != before)
            moves.push_back(f);
    }
    EXPECT_EQ((std::vector<int>{1, 9, 17, 25}), moves);
    for (int f = 0; f < 8 * 60; ++f)
        frame(entry, {kPadRight}, 1);
    EXPECT_EQ(57, entry.cursor);
}

TEST_F(NameEntryTest, GridMovesStayInsideTheFourRows) {
    struct Case {
        int from;
        int button;
        int to;
    };
    const Case cases[] = {
        {43, kPadDown, 43},  {44, kPadDown, 44}, {42, kPadDown, 57}, {0, kPadDown, 15},
        {14, kPadUp, 14},    {15, kPadUp, 0},    {0, kPadLeft, 0},   {57, kPadRight, 57},
        {56, kPadRight, 57}, {15, kPadLeft, 14},
    };
    for (const Case& c : cases) {
        NameEntry entry;
        entry.cursor = c.from;
        frame(entry, {c.button}, 1);
        EXPECT_EQ(c.to, entry.cursor) << "from " << c.from << " button " << c.button;
    }
}

TEST_F(NameEntryTest, OneMovePerFrameInTheOrderLeftRightUpDown) {
    NameEntry entry;
    entry.cursor = 20;
    frame(entry, {kPadLeft, kPadDown}, 1);
    EXPECT_EQ(19, entry.cursor);
}

TEST_F(NameEntryTest, BInTheFrameOfAMoveAppendsTheCharacterHighlightedBeforeIt) {
    NameEntry entry;
    frame(entry, {}, 0);
    frame(entry, {kPadRight, kPadB}, 1);
    EXPECT_EQ(1, entry.cursor);
    EXPECT_STREQ("!", entry.name);
}

TEST_F(NameEntryTest, DrawHighlightsTheCursorWithTheSecondFont) {
    NameEntry entry;
    entry.cursor = 16;  // '1', row 1, column 1: centred at (55, 170)
    make_test_assets();
    SDL_FillRect(screen, nullptr, 0);
    entry.draw();
    const SDL_Color one = glyph_colour('1' - 33, kFont2Blue);
    const SDL_Color zero = glyph_colour('0' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(one.r, one.g, one.b), screen_pixel(51, 166));
    EXPECT_EQ(screen_colour(zero.r, zero.g, zero.b), screen_pixel(31, 166));
    // 'Z' (57) is the last: row 3, column 12 at (275, 190).
    const SDL_Color z = glyph_colour('Z' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(z.r, z.g, z.b), screen_pixel(271, 186));
}

TEST_F(NameEntryTest, ScorePlaceIsBelowEqualScoresAndZeroNeverEnters) {
    for (int k = 0; k < kScoreCount; ++k)
        high_scores[k].score = 1000 - 100 * k;  // 1000 .. 100
    EXPECT_EQ(0, score_place(1001));
    EXPECT_EQ(1, score_place(1000));
    EXPECT_EQ(9, score_place(101));
    EXPECT_EQ(-1, score_place(100));
    std::memset(high_scores, 0, sizeof high_scores);
    EXPECT_EQ(-1, score_place(0));
    EXPECT_EQ(0, score_place(1));
}

class EnterNameTest : public NameEntryTest {
protected:
    void SetUp() override {
        NameEntryTest::SetUp();
        make_test_assets();
        clear_buttons();
        FakeSystem::install();
    }
    void TearDown() override {
        FakeSystem::uninstall();
        clear_buttons();
        NameEntryTest::TearDown();
    }
    TempDir scratch_{TempDir::Mode::enter};
};

TEST_F(EnterNameTest, ScoreBelowTheTableReturnsAtOnceWithoutAFrame) {
    for (int k = 0; k < kScoreCount; ++k)
        high_scores[k].score = 500;
    score = 500;
    EXPECT_EQ(0, enter_name());
    EXPECT_EQ(0u, FakeSystem::flips);
    EXPECT_FALSE(file_exists(kScoreFileName));
    score = 0;
    std::memset(high_scores, 0, sizeof high_scores);
    EXPECT_EQ(0, enter_name());
}

TEST_F(EnterNameTest, EnteredNameIsInsertedShiftedAndSaved) {
    for (int k = 0; k < kScoreCount; ++k) {
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 1000 - 100 * k;
    }
    score = 800;  // equal to entry 2: placed below it, at 3
    // The B that ended the game is still held at the start; it is released, then each button is
    // pressed for one frame, 9 frames apart so that the cursor's repeat timer has run out:
    // DOWN, DOWN, RIGHT, RIGHT (cursor 32, 'A'), B, RIGHT (33, 'B'), B, and START.
    FakeSystem::script = {{2, kPadB, false}};
    uint32_t flip = 3;
    for (int button : {kPadDown, kPadDown, kPadRight, kPadRight, kPadB, kPadRight, kPadB}) {
        FakeSystem::script.push_back({flip, button, true});
        FakeSystem::script.push_back({flip + 1, button, false});
        flip += 9;
    }
    FakeSystem::script.push_back({flip, kPadStart, true});
    push_button(kPadB, true);
    poll_buttons();
    EXPECT_EQ(1, enter_name());
    EXPECT_EQ(flip, FakeSystem::flips);
    EXPECT_STREQ("AB", high_scores[3].name);
    EXPECT_EQ(800, high_scores[3].score);
    EXPECT_STREQ("C", high_scores[2].name);
    EXPECT_STREQ("D", high_scores[4].name);
    EXPECT_EQ(700, high_scores[4].score);
    EXPECT_STREQ("I", high_scores[9].name);  // the old last entry "J" is gone
    EXPECT_EQ(200, high_scores[9].score);

    const std::vector<uint8_t> bytes = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data() + 60, "AB\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(800, bytes[76] | (bytes[77] << 8));
}

TEST_F(EnterNameTest, FirstScoreWithoutAFileBecomesEntryZero) {
    load_scores();
    score = 100;
    FakeSystem::script = {{1, kPadB, true}, {2, kPadStart, true}};
    EXPECT_EQ(1, enter_name());
    EXPECT_STREQ("!", high_scores[0].name);
    EXPECT_EQ(100, high_scores[0].score);
    EXPECT_EQ(200u, read_bytes(kScoreFileName).size());
}

TEST_F(EnterNameTest, AQuitSignalSavesTheScoreUnderTheNameEnteredSoFar) {
    write_file(kScoreFileName, std::string(200, '\0'));
    // In a child: the signal's record lasts as long as the process.
    const int status = run_in_child([] {
        quit_signals_install();
        score = 300;
        // B appends '!' after the first flip; SIGTERM comes with the fifth (START with the tenth
        // would end the entry if the signal were not heard).
        FakeSystem::script = {{1, kPadB, true}, {2, kPadB, false}, {10, kPadStart, true}};
        FakeSystem::signal_flip = 5;
        FakeSystem::signal_number = SIGTERM;
        const int entered = enter_name();
        return entered == 1 && FakeSystem::flips == 5 ? 0 : 1;
    });
    EXPECT_EQ(0, status);
    const std::vector<uint8_t> bytes = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), "!\0", 2));
    EXPECT_EQ(300, bytes[16] | (bytes[17] << 8));
}

// The window's close button ends the entry as a signal does: the score is saved under the name
// entered so far.
TEST_F(EnterNameTest, TheWindowsCloseButtonSavesTheScoreUnderTheNameEnteredSoFar) {
    write_file(kScoreFileName, std::string(200, '\0'));
    close_watch_start();
    score = 300;
    FakeSystem::script = {{1, kPadB, true}, {2, kPadB, false}, {10, kPadStart, true}};
    FakeSystem::close_flip = 5;
    EXPECT_EQ(1, enter_name());
    EXPECT_EQ(5u, FakeSystem::flips);
    close_watch_stop();
    const std::vector<uint8_t> bytes = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), "!\0", 2));
    EXPECT_EQ(300, bytes[16] | (bytes[17] << 8));
}

}  // namespace
