/*
 * Checks that reading a table file fills the caller's buffer as far as the content goes and
 * reports an outcome, the bytes got and the file's size. Each test starts from a buffer of 'x'
 * bytes and compares it afterwards, so a byte written where none belongs shows up. The files the
 * tests make lie in the fixture's temporary folder under relative names.
 */
#include "platform/read_table_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

using Outcome = TableFileRead::Outcome;

class ReadTableFile : public testing::Test {
protected:
    TempDir dir_{TempDir::Mode::enter};
    char bytes_[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};

    std::string buffer() const { return std::string(bytes_, sizeof bytes_); }
};

TEST_F(ReadTableFile, ReadsAsFarAsTheFileGoesAndNoFurtherThanTheBuffer) {
    struct Case {
        std::string content;
        // Bytes put in the buffer, not the file's length: the last case has 11 bytes of content
        // and gives got 8 but size 11.
        size_t got;
        std::string buffer;
    };
    const Case cases[] = {
        {"", 0, "xxxxxxxx"},
        {"abc", 3, "abcxxxxx"},
        {"abcdefgh", 8, "abcdefgh"},
        {"abcdefghijk", 8, "abcdefgh"},
    };
    for (const Case& c : cases) {
        // Refilled so that no case depends on what the one before left behind.
        std::fill(bytes_, bytes_ + sizeof bytes_, 'x');
        write_file("table", c.content);
        const TableFileRead read = read_table_file("table", bytes_, sizeof bytes_);
        EXPECT_EQ(Outcome::read, read.outcome) << c.content;
        EXPECT_EQ(c.got, read.got) << c.content;
        EXPECT_EQ(static_cast<long long>(c.content.size()), read.size) << c.content;
        EXPECT_EQ(c.buffer, buffer()) << c.content;
    }
}

TEST_F(ReadTableFile, AMissingFileIsAFirstRun) {
    const TableFileRead read = read_table_file("table", bytes_, sizeof bytes_);
    EXPECT_EQ(Outcome::missing, read.outcome);
    EXPECT_EQ("xxxxxxxx", buffer());
}

TEST_F(ReadTableFile, WhatIsNoPlainFileIsRefusedWithoutARead) {
    ASSERT_EQ(0, ::mkdir("folder", 0755));
    ASSERT_EQ(0, ::mkfifo("fifo", 0644));
    for (const char* path : {"folder", "fifo", "/dev/zero"}) {
        // A FIFO without a writer would block a plain open or read for ever.
        const TableFileRead read = read_table_file(path, bytes_, sizeof bytes_);
        EXPECT_EQ(Outcome::not_regular_file, read.outcome) << path;
        EXPECT_STREQ("not a regular file", read.reason()) << path;
        EXPECT_EQ("xxxxxxxx", buffer()) << path;
    }
}

TEST_F(ReadTableFile, AFileThatMayNotBeReadFailsWithItsReason) {
    write_file("table", "abc");
    ASSERT_EQ(0, ::chmod("table", 0));
    // Root reads a file whatever its mode, so the child gives up those rights. It must still get
    // through the folder, so that the refusal comes from the file's mode 0 alone.
    ASSERT_EQ(0, ::chmod(dir_.path().c_str(), 0777));
    const int status = run_in_child(
        [&] {
            const TableFileRead read = read_table_file("table", bytes_, sizeof bytes_);
            return read.outcome == Outcome::failed &&
                           std::string(read.reason()) == "Permission denied" &&
                           buffer() == "xxxxxxxx"
                       ? 0
                       : 1;
        },
        ChildRights::unprivileged);
    EXPECT_EQ(0, status);
}

}  // namespace
