#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "game_fixture.h"
#include "message_log.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"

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

// FIX(gribbleton-log-file-size-cap): the worst texts are read within the bound of the text cap
// (kKeyLineTextMaxSize + 1 bytes: the log's lines are no allocation of their own), and anything
// else is refused before any allocation and changes nothing. Before, a file's whole size was
// asked for, however large (a folder's 2^63 bytes), and a FIFO held the reader for ever.
TEST(MessageLog, TheWorstFilesAreReadWithinTheTextCap) {
    TempDir dir(TempDir::Mode::enter);
    std::string short_lines;
    for (size_t k = 0; k < kKeyLineTextMaxSize / 2; ++k)
        short_lines += "a\n";
    struct Case {
        const char* what;
        std::string text;      // written as it is
        uint64_t sparse_size;  // when above 0, the file is made this long without blocks
        bool folder;           // a folder in the file's place
        TextReadResult read;
        std::string newest, second;  // the newest two rows afterwards
    };
    const Case cases[] = {
        {"short lines at the cap", short_lines, 0, false, TextReadResult::ok, "a", "a"},
        {"one line at the cap", std::string(kKeyLineTextMaxSize, 'a'), 0, false, TextReadResult::ok,
         "", ""},
        {"past the cap", "a\n", uint64_t{64} << 20, false, TextReadResult::too_large, "kept",
         "older"},
        {"a folder", "", 0, true, TextReadResult::not_regular_file, "kept", "older"},
    };
    for (const Case& c : cases) {
        const char* path = c.folder ? "folder.txt" : "log.txt";
        if (c.folder) {
            ASSERT_EQ(0, mkdir(path, 0755)) << c.what;
        } else {
            write_file(path, c.text);
            if (c.sparse_size > 0)
                extend_file(path, c.sparse_size);
        }
        message_log_clear();
        message_log_add("older");
        message_log_add("kept");
        TextReadResult result = TextReadResult::ok;
        const size_t peak = allocation_peak([&] { result = message_log_read_file(path); });
        EXPECT_EQ(c.read, result) << c.what;
        const auto rows = rows_newest_first();
        EXPECT_EQ(c.newest, rows[0]) << c.what;
        EXPECT_EQ(c.second, rows[1]) << c.what;
        if (allocation_peak_measurable()) {
            EXPECT_LE(peak, kKeyLineTextMaxSize + 1) << c.what;
        }
    }
}

}  // namespace
