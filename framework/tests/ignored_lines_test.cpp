/*
 * Checks the collector that sums up a list's unusable lines in one message, and the line counter
 * text_line_count. The collector tests start from a fresh IgnoredLines with the same two reasons,
 * add lines by reason index and compare summary() with the exact text. Where report() runs,
 * captured standard error must hold that text plus a line feed, or nothing at all when nothing was
 * noted.
 */
#include "framework/ignored_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/key_line.h"

namespace {

IgnoredLines two_reasons() {
    // The position here is the index add() takes: 0 for "no value", 1 for "beyond the count".
    return IgnoredLines({"no value", "beyond the count"});
}

TEST(IgnoredLines, NothingIgnoredSaysNothing) {
    const IgnoredLines ignored = two_reasons();
    EXPECT_EQ(0, ignored.total());
    EXPECT_EQ("", ignored.summary("a.elf"));
    testing::internal::CaptureStderr();
    ignored.report("a.elf");
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST(IgnoredLines, OneLineByReasonInTheirOrderWithTheFirstLineOfEach) {
    IgnoredLines ignored = two_reasons();
    ignored.add("e:1,", 1);
    // Added second but expected first, since the summary follows reason order, not arrival order.
    ignored.add("q:", 0);
    // With "e:1," reason 1 has 1000 lines: the first is quoted, the other 999 only counted.
    for (int k = 0; k < 999; ++k)
        ignored.add("e:2,", 1);
    EXPECT_EQ(1001, ignored.total());
    EXPECT_EQ("a.elf: 1001 lines ignored: q: (no value); e:1, and 999 more (beyond the count)",
              ignored.summary("a.elf"));
    testing::internal::CaptureStderr();
    ignored.report("a.elf");
    EXPECT_EQ(ignored.summary("a.elf") + "\n", testing::internal::GetCapturedStderr());
}

TEST(IgnoredLines, OneLineIsOneLineAndControlCharactersShowAsQuestionMarks) {
    IgnoredLines ignored = two_reasons();
    ignored.add("e:\x01\x7f\x1b[2J", 0);
    ignored.add("x", 7);  // a reason the reader does not have is not counted
    EXPECT_EQ("b.elf: 1 line ignored: e:???[2J (no value)", ignored.summary("b.elf"));
}

// What a file lacks as a whole comes first, in the same one line as the lines passed over, and
// is said on its own when no line was.
TEST(IgnoredLines, WhatTheFileLacksComesFirstInTheSameLine) {
    IgnoredLines ignored = two_reasons();
    ignored.set_lack("3 of its 5 slots left empty");
    EXPECT_EQ("c.elf: 3 of its 5 slots left empty", ignored.summary("c.elf"));
    ignored.add("e:1,", 1);
    EXPECT_EQ("c.elf: 3 of its 5 slots left empty; 1 line ignored: e:1, (beyond the count)",
              ignored.summary("c.elf"));
    testing::internal::CaptureStderr();
    ignored.report("c.elf");
    EXPECT_EQ(ignored.summary("c.elf") + "\n", testing::internal::GetCapturedStderr());
    // The lack is not a passed-over line, so the total stays 1.
    EXPECT_EQ(1, ignored.total());
}

TEST(TextLineCount, IsOneMoreThanTheLineFeeds) {
    EXPECT_EQ(1, text_line_count(""));
    EXPECT_EQ(1, text_line_count("#:3"));
    // A final line feed opens one more, empty line, which counts.
    EXPECT_EQ(2, text_line_count("#:3\n"));
    EXPECT_EQ(3, text_line_count("#:3\r\nw:a\r\nw:b"));
}

}  // namespace
