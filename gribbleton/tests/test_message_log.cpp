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
    ASSERT_EQ(20u, rows.size());
    EXPECT_EQ("third", rows[0]);
    EXPECT_EQ("second", rows[1]);
    EXPECT_EQ("first", rows[2]);
    EXPECT_EQ("", rows[3]);
    EXPECT_EQ(17, message_log_head);
    EXPECT_EQ(180, message_log[17].timeout);
}

TEST(MessageLog, TwentyFirstLineReplacesTheFirst) {
    message_log_clear();
    for (int i = 1; i <= 20; ++i)
        message_log_add(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(20, message_log_head);  // line 0 was written last
    EXPECT_STREQ("line 1", message_log[19].text);
    EXPECT_STREQ("line 20", message_log[0].text);
    message_log_add("line 21");
    EXPECT_EQ(19, message_log_head);
    EXPECT_STREQ("line 21", message_log[19].text);
    const auto rows = rows_newest_first();
    EXPECT_EQ("line 21", rows[0]);
    EXPECT_EQ("line 20", rows[1]);
    EXPECT_EQ("line 2", rows[19]);
}

TEST(MessageLog, LongTextIsCutTo25CharactersAndShorterOneLeavesNoTail) {
    message_log_clear();
    message_log_add("abcdefghijklmnopqrstuvwxyz0123");
    EXPECT_STREQ("abcdefghijklmnopqrstuvwxy", message_log[19].text);
    for (int i = 0; i < 20; ++i)
        message_log_add("x");  // back to index 19 with a short text
    EXPECT_STREQ("x", message_log[19].text);
    EXPECT_EQ('\0', message_log[19].text[2]);
}

TEST(MessageLog, ClearEmptiesEveryLine) {
    message_log_add("something");
    message_log_clear();
    EXPECT_EQ(20, message_log_head);
    for (const MessageLine& line : message_log) {
        EXPECT_EQ(0, line.timeout);
        EXPECT_EQ('\0', line.text[0]);
    }
}

TEST(MessageLog, FindLooksOnlyAtShownLinesByTheirStart) {
    message_log_clear();
    message_log_add("now playing: marsh");
    EXPECT_EQ(0, message_log_find("now playing"));
    EXPECT_NE(0, message_log_find("marsh"));
    message_log[19].timeout = 0;
    EXPECT_NE(0, message_log_find("now playing"));
}

TEST(MessageLog, ReadFileAddsCompleteLinesOnly) {
    TempDir dir(TempDir::Mode::enter);
    write_file("log.txt", "alpha\nbeta\nno line feed");
    message_log_add("old");
    message_log_read_file("log.txt");
    const auto rows = rows_newest_first();
    EXPECT_EQ("beta", rows[0]);
    EXPECT_EQ("alpha", rows[1]);
    EXPECT_EQ("", rows[2]);
}

TEST(MessageLog, ReadFileStopsAtALineOf26Characters) {
    TempDir dir(TempDir::Mode::enter);
    write_file("log.txt", "short\nabcdefghijklmnopqrstuvwxyz\nafter\n");
    message_log_read_file("log.txt");
    const auto rows = rows_newest_first();
    EXPECT_EQ("short", rows[0]);
    EXPECT_EQ("", rows[1]);
}

TEST(MessageLog, ReadFileOfAMissingFileChangesNothing) {
    TempDir dir(TempDir::Mode::enter);
    message_log_clear();
    message_log_add("kept");
    message_log_read_file("missing.txt");
    EXPECT_EQ("kept", rows_newest_first()[0]);
}

}  // namespace
