#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "message_log.h"

namespace {

// The shown lines from newest to oldest, in the order hud_draw draws them ("" for an empty row).
std::vector<std::string> rows_newest_first() {
    std::vector<std::string> rows;
    for (int i = message_log_head; i < kMessageLogLines; ++i)
        rows.push_back(message_log[i].timeout ? message_log[i].text : "");
    for (int i = 0; i < message_log_head && i < kMessageLogLines; ++i) {
        rows.push_back(message_log[i].timeout ? message_log[i].text : "");
    }
    return rows;
}

TEST(MessageLog, NewestLineComesFirstAndOlderFollow) {
    message_log_clear();
    message_log_add("first");
    message_log_add("second");
    message_log_add("third");
    const auto rows = rows_newest_first();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], "third");
    EXPECT_EQ(rows[1], "second");
    EXPECT_EQ(rows[2], "first");
    EXPECT_EQ(rows[3], "");
    EXPECT_EQ(message_log_head, 17);
    EXPECT_EQ(message_log[17].timeout, 180);
}

TEST(MessageLog, TwentyFirstLineReplacesTheFirst) {
    message_log_clear();
    for (int i = 1; i <= 20; ++i)
        message_log_add(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(message_log_head, 20);  // line 0 was written last
    EXPECT_STREQ(message_log[19].text, "line 1");
    EXPECT_STREQ(message_log[0].text, "line 20");
    message_log_add("line 21");
    EXPECT_EQ(message_log_head, 19);
    EXPECT_STREQ(message_log[19].text, "line 21");
    const auto rows = rows_newest_first();
    EXPECT_EQ(rows[0], "line 21");
    EXPECT_EQ(rows[1], "line 20");
    EXPECT_EQ(rows[19], "line 2");
}

TEST(MessageLog, LongTextIsCutTo25CharactersAndShorterOneLeavesNoTail) {
    message_log_clear();
    message_log_add("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_STREQ(message_log[19].text, "abcdefghijklmnopqrstuvwxy");
    for (int i = 0; i < 20; ++i)
        message_log_add("x");  // back to index 19 with a short text
    EXPECT_STREQ(message_log[19].text, "x");
    EXPECT_EQ(message_log[19].text[2], '\0');
}

TEST(MessageLog, ClearEmptiesEveryLine) {
    message_log_add("something");
    message_log_clear();
    EXPECT_EQ(message_log_head, 20);
    for (const MessageLine& line : message_log) {
        EXPECT_EQ(line.timeout, 0);
        EXPECT_EQ(line.text[0], '\0');
    }
}

TEST(MessageLog, FindLooksOnlyAtShownLinesByTheirStart) {
    message_log_clear();
    message_log_add("now playing: marsh");
    EXPECT_EQ(message_log_find("now playing"), 0);
    EXPECT_NE(message_log_find("marsh"), 0);
    message_log[19].timeout = 0;
    EXPECT_NE(message_log_find("now playing"), 0);
}

TEST(MessageLog, ReadFileAddsCompleteLinesOnly) {
    TempDir dir(TempDir::Mode::enter);
    write_file("log.txt", "alpha\nbeta\nno line feed");
    message_log_add("old");
    message_log_read_file("log.txt");
    const auto rows = rows_newest_first();
    EXPECT_EQ(rows[0], "beta");
    EXPECT_EQ(rows[1], "alpha");
    EXPECT_EQ(rows[2], "");
}

TEST(MessageLog, ReadFileStopsAtALineOf26Characters) {
    TempDir dir(TempDir::Mode::enter);
    write_file("log.txt", "short\nabcdefghijklmnopqrstuvwxyz\nafter\n");
    message_log_read_file("log.txt");
    const auto rows = rows_newest_first();
    EXPECT_EQ(rows[0], "short");
    EXPECT_EQ(rows[1], "");
}

TEST(MessageLog, ReadFileOfAMissingFileChangesNothing) {
    TempDir dir(TempDir::Mode::enter);
    message_log_clear();
    message_log_add("kept");
    message_log_read_file("missing.txt");
    EXPECT_EQ(rows_newest_first()[0], "kept");
}

}  // namespace
