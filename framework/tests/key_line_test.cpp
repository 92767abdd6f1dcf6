/*
 * Checks the key line reader from file to single number. KeyLineText loads a file into a
 * NUL-terminated buffer, key_line_scan walks such a text and copies out one token per matching
 * line, and KeyLineToken splits a token into key, name and numbers. The scan keeps its place in
 * the caller's pointer, so the tests call it again with the same pointer until it returns 0. Tests
 * of failed loads replace the global key_line_text_allocator, and have to put it back for the
 * tests that follow.
 */
#include "framework/key_line.h"

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the reading loop over `text` and returns the tokens in order. Also checks what every call
// that finds a line must leave behind: the position on the LF or the NUL that ends the token's
// line.
std::vector<std::string> scan_all(const std::string& text, const char* key_set,
                                  size_t token_size = 256) {
    std::vector<std::string> tokens;
    const char* position = text.c_str();
    // One byte longer than the size the scan is told. That last byte stays NUL, so building the
    // string stops inside the vector even if the scan were to fill its whole share without a
    // terminator.
    std::vector<char> token(token_size + 1, '\0');
    while (key_line_scan(position, key_set, token.data(), token_size)) {
        tokens.emplace_back(token.data());
        EXPECT_TRUE(*position == '\n' || *position == '\0') << "position not at a line end";
        // A key line takes at least two characters, so more tokens than characters means that the
        // position no longer moves. The check turns an endless loop into a failed test.
        if (tokens.size() > text.size() + 1) {
            ADD_FAILURE() << "the scan does not end";
            break;
        }
    }
    return tokens;
}

struct ScanCase {
    const char* what;
    const char* text;
    const char* key_set;
    std::vector<std::string> tokens;
};

// googletest finds this by argument lookup and uses it to print the parameter, which gives a
// failing case its description instead of a dump of bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class KeyLineScan : public testing::TestWithParam<ScanCase> {};

TEST_P(KeyLineScan, YieldsTheKeyLinesInOrder) {
    const ScanCase& c = GetParam();
    EXPECT_EQ(c.tokens, scan_all(c.text, c.key_set)) << c.what;
}

// The key is the character just before the first colon of a line. If it is in the set, the token
// runs from there to a blank, tab, backslash or line end; if not, the whole line is passed over,
// later colons included. So "abc#:5" gives "#:5", while "ab:w:1" gives nothing, because 'b' is not
// in "#w".
const ScanCase scan_cases[] = {
    {"empty text", "", "#w", {}},
    {"last key line without LF", "#:3\nw:boom", "#w", {"#:3", "w:boom"}},
    {"CR LF line ends", "#:3\r\nw:boom\r\n", "#w", {"#:3", "w:boom"}},
    {"blank ends the token", "w:boom the big one\n", "#w", {"w:boom"}},
    {"tab ends the token", "w:boom\tcomment\n", "#w", {"w:boom"}},
    {"backslash ends the token", "w:boom\\comment\n#:2\n", "#w", {"w:boom", "#:2"}},
    {"first colon after a character outside the set", "x:w:boom\nw:ok\n", "#w", {"w:ok"}},
    {"comment line between key lines", "#:2\nno colon here\nw:a\n", "#w", {"#:2", "w:a"}},
    {"line beginning with a colon", "#:1\n:w:x\nw:a\n", "#w", {"#:1", "w:a"}},
    {"first line beginning with a colon", ":w:x\nw:a\n", "#w", {"w:a"}},
    {"only a line beginning with a colon", ":w:x", "#w", {}},
    {"last line outside the set without LF", "w:a\nx:1", "#w", {"w:a"}},
    {"colon inside the values", "w:dir:name\n", "#w", {"w:dir:name"}},
    {"candidate after other characters", "abc#:5\n", "#w", {"#:5"}},
    {"first character of the text is a candidate", "#:7", "#w", {"#:7"}},
    {"key line without values", "#:\n", "#w", {"#:"}},
    {"two colons in a row", "w::x\n", "#w", {"w::x"}},
    {"empty lines", "#:1\n\n\nw:2", "#w", {"#:1", "w:2"}},
    {"trailing line without colon", "w:a\njunk", "#w", {"w:a"}},
    {"world key set", "i:1,2\n9:5\n0:7\nq:3\n", "01234567icsqfp#", {"i:1,2", "0:7", "q:3"}},
    {"line skipped after its first colon even with a key later", "ab:w:1\n#:4\n", "#w", {"#:4"}},
    {"key line after a blank comment holding a colon", "w:a note: x\nw:b\n", "#w", {"w:a", "w:b"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyLineScan, testing::ValuesIn(scan_cases));

TEST(KeyLineScanPosition, MovesToTheEndOfTheTokensLine) {
    const std::string text = "w:a tail\nw:c";
    const char* position = text.c_str();
    char token[256];
    ASSERT_EQ(1, key_line_scan(position, "#w", token, sizeof token));
    // The token "w:a" ends at offset 3, but the position goes on to the LF at offset 8. The rest
    // of the line is therefore not searched for another key.
    EXPECT_EQ(text.c_str() + text.find('\n'), position);
    ASSERT_EQ(1, key_line_scan(position, "#w", token, sizeof token));
    EXPECT_STREQ("w:c", token);
    EXPECT_EQ(text.c_str() + text.size(), position);
    // The position now rests on the final NUL, and a further call from there has to report the end
    // rather than read past it.
    EXPECT_EQ(0, key_line_scan(position, "#w", token, sizeof token));
}

// Callers can tell "nothing found" by the return value alone; the buffer keeps its former content
// then and must not be taken for a new token.
TEST(KeyLineScanPosition, LeavesTheTokenAloneWhenNothingIsFound) {
    const std::string text = "comment\nx:1";
    const char* position = text.c_str();
    char token[256] = "untouched";
    EXPECT_EQ(0, key_line_scan(position, "#w", token, sizeof token));
    EXPECT_STREQ("untouched", token);
}

TEST(KeyLineScanPosition, WorksOnMutableCursors) {
    char text[] = "#:2\nw:a\n";
    char token[16];
    char* cursor = text;
    // Passes the cursor itself, which the scan moves, while the calls below pass its address. Both
    // forms have to advance the caller's variable: here to the LF at offset 3, later to the one at
    // offset 7.
    ASSERT_EQ(1, key_line_scan(cursor, "#w", token, sizeof token));
    EXPECT_EQ(text + 3, cursor);
    char* pointer = cursor;
    ASSERT_EQ(1, key_line_scan(&pointer, "#w", token, sizeof token));
    EXPECT_STREQ("w:a", token);
    EXPECT_EQ(text + 7, pointer);
    // Starts over from the beginning of the same array. Finding "#:2" again shows that the earlier
    // scans did not write terminators into the text.
    const char* constant = text;
    ASSERT_EQ(1, key_line_scan(&constant, "#w", token, sizeof token));
    EXPECT_STREQ("#:2", token);
}

TEST(KeyLineScanLongToken, IsCutAtTheBufferAndTheNextLineIsStillRead) {
    const std::string text = "w:abcdefgh\nw:x\n";
    char buffer[8];
    std::memset(buffer, '!', sizeof buffer);
    const char* position = text.c_str();
    // Four bytes of an eight-byte buffer are given: the rest must stay untouched.
    ASSERT_EQ(1, key_line_scan(position, "#w", buffer, 4));
    // A size of 4 leaves room for three characters and the NUL, so "w:abcdefgh" becomes "w:a".
    EXPECT_STREQ("w:a", buffer);
    EXPECT_EQ("!!!!", std::string(buffer + 4, 4));
    // The cut affects the copy and not the position: the scan has gone to the end of the long
    // line, so "bcdefgh" is not taken up as a line of its own.
    ASSERT_EQ(1, key_line_scan(position, "#w", buffer, 4));
    EXPECT_STREQ("w:x", buffer);
}

TEST(KeyLineScanLongToken, ATokenOfExactlyTheBufferLessOneFits) {
    // With "w:" the token has 255 characters, which with the NUL fill the default 256 bytes of
    // scan_all exactly.
    const std::string name(253, 'n');
    const std::string text = "w:" + name + "\n";
    EXPECT_EQ(std::vector<std::string>{"w:" + name}, scan_all(text, "#w"));
    // Two characters more are dropped, so the cut token equals the one that just fitted.
    const std::string longer = "w:" + name + "XY\n";
    EXPECT_EQ(std::vector<std::string>{"w:" + name}, scan_all(longer, "#w"));
}

TEST(KeyLineScanLongToken, OneByteBufferGetsOnlyTheTerminator) {
    const std::string text = "w:abc";
    const char* position = text.c_str();
    char buffer[2] = {'!', '!'};
    // The call still returns 1, since a line was found, though no character of it fits beside the
    // terminator.
    ASSERT_EQ(1, key_line_scan(position, "#w", buffer, 1));
    EXPECT_EQ('\0', buffer[0]);
    EXPECT_EQ('!', buffer[1]);
}

// One token and what KeyLineToken makes of it. The name is the whole text after the first colon,
// and the numbers are read from that same text, so a token has both whether or not its key uses
// them.
struct SplitCase {
    const char* token;
    char key;
    std::vector<long> numbers;
    const char* name;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << '"' << c.token << '"';
}

class KeyLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(KeyLineSplit, GivesKeyNumbersAndName) {
    const SplitCase& c = GetParam();
    KeyLineToken token(c.token);
    EXPECT_EQ(c.key, token.key()) << c.token;
    EXPECT_STREQ(c.name, token.name()) << c.token;
    std::vector<long> numbers;
    long value = 0;
    // The reader keeps its own place in the token and returns false when no value is left, which
    // ends the loop. The limit of 64 stops a reader that makes no progress.
    while (token.next_number(value)) {
        numbers.push_back(value);
        ASSERT_LE(numbers.size(), 64u) << "endless values in " << c.token;
    }
    EXPECT_EQ(c.numbers, numbers) << c.token;
}

// Empty fields yield no number, while a field that does not start with a number yields 0: "1,,2"
// gives 1 and 2, but "12abc,x,9" gives 12, 0 and 9. A token without a colon has the key NUL, an
// empty name and no numbers.
const SplitCase split_cases[] = {
    {"#:3", '#', {3}, "3"},
    {"e:1,2,3", 'e', {1, 2, 3}, "1,2,3"},
    {"e:1,,2", 'e', {1, 2}, "1,,2"},
    {"e:,5", 'e', {5}, ",5"},
    {"e:1,2,", 'e', {1, 2}, "1,2,"},
    {"e:-4,+7,-0", 'e', {-4, 7, 0}, "-4,+7,-0"},
    {"e:12abc,x,9", 'e', {12, 0, 9}, "12abc,x,9"},
    {"e:", 'e', {}, ""},
    {"e:,,,", 'e', {}, ",,,"},
    {"w:dir:name", 'w', {0}, "dir:name"},
    {"#:70000", '#', {70000}, "70000"},
    {"no colon", '\0', {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyLineSplit, testing::ValuesIn(split_cases));

TEST(KeyLineSplitValues, ALineWithTooFewValuesGivesNoFurtherValue) {
    KeyLineToken token("f:10,20");
    // The starting values differ from the numbers in the token, so the checks below can tell a
    // written variable from an untouched one.
    long x = -1, y = -1, w = 12345;
    EXPECT_TRUE(token.next_number(x));
    EXPECT_TRUE(token.next_number(y));
    EXPECT_FALSE(token.next_number(w));
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
    // A failed read leaves its argument as it was, so a caller can set a default before asking for
    // an optional value.
    EXPECT_EQ(12345, w);
}

TEST(KeyLineTextRead, ReadsTheWholeFileNulTerminated) {
    TempDir dir{TempDir::Mode::enter};
    // Mixed line ends and a last line without LF: the read has to hand on the bytes unchanged, CR
    // included, and leave line ends to the scan.
    const std::string content = "#:2\nw:a\r\nw:b";
    write_file("list.elf", content);
    KeyLineText text;
    ASSERT_EQ(TextReadResult::ok, text.read("list.elf"));
    ASSERT_NE(text.data(), nullptr);
    EXPECT_EQ(content.size(), text.size());
    EXPECT_EQ(content, std::string(text.data()));
    // The terminator lies one past size(), so the buffer holds size() + 1 bytes.
    EXPECT_EQ('\0', text.data()[content.size()]);
    text.release();
    EXPECT_EQ(nullptr, text.data());
}

TEST(KeyLineTextRead, EmptyFileIsAnEmptyText) {
    TempDir dir{TempDir::Mode::enter};
    write_file("empty.elf", "");
    KeyLineText text;
    ASSERT_EQ(TextReadResult::ok, text.read("empty.elf"));
    // An empty file must still give a buffer holding just the NUL. EXPECT_STREQ fails on a null
    // pointer, so this also tells an empty text from a failed read.
    EXPECT_STREQ("", text.data());
}

TEST(KeyLineTextRead, MissingFileFailsToOpen) {
    TempDir dir{TempDir::Mode::enter};
    KeyLineText text;
    EXPECT_EQ(TextReadResult::open_failed, text.read("missing.elf"));
    EXPECT_EQ(nullptr, text.data());
}

TEST(KeyLineTextRead, DescriptorBelowTheLowestCountsAsFailedOpen) {
    TempDir dir{TempDir::Mode::enter};
    write_file("list.elf", "#:1\n");
    KeyLineText text;
    // The second argument is the lowest descriptor that the read accepts. No process gets a
    // descriptor as high as INT_MAX, so the open of an existing file is treated as failed.
    EXPECT_EQ(TextReadResult::open_failed, text.read("list.elf", INT_MAX));
    EXPECT_EQ(nullptr, text.data());
}

TEST(KeyLineTextRead, ReportsNoMemory) {
    TempDir dir{TempDir::Mode::enter};
    write_file("list.elf", "#:1\n");
    const TextAllocator saved = key_line_text_allocator;
    // A lambda without captures converts to the plain function pointer that the hook holds.
    key_line_text_allocator = [](size_t, size_t) -> void* { return nullptr; };
    KeyLineText text;
    const TextReadResult result = text.read("list.elf");
    // Put back before the checks, because the hook is global and later tests would otherwise get
    // no memory either.
    key_line_text_allocator = saved;
    EXPECT_EQ(TextReadResult::no_memory, result);
    EXPECT_EQ(nullptr, text.data());
}

// Counts the allocations of the text buffer, so a test can tell that a file was refused before
// any buffer was asked for.
int text_allocations = 0;
// Has the same parameters as calloc and passes them on, so reads under this hook still get zeroed
// memory and can succeed.
void* counting_allocator(size_t count, size_t size) {
    ++text_allocations;
    return std::calloc(count, size);
}

// Puts the counting allocator in place for each test and restores the former one in TearDown,
// which googletest runs even after an ASSERT has ended the test body early. The count starts from
// 0 each time, so the tests can compare it with an exact number.
class KeyLineTextRefusal : public testing::Test {
protected:
    void SetUp() override {
        saved_ = key_line_text_allocator;
        key_line_text_allocator = counting_allocator;
        text_allocations = 0;
    }
    void TearDown() override { key_line_text_allocator = saved_; }

    // A sparse file of `size` bytes: it takes no room on the disk, whatever its size.
    static void make_sparse(const char* path, off_t size) {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // Growing the new file leaves a hole that reads as zero bytes, so the file has its full
        // size without anything being written.
        ASSERT_EQ(0, ::ftruncate(fd, size));
        ::close(fd);
    }

    TempDir dir_{TempDir::Mode::enter};
    TextAllocator saved_ = nullptr;
};

TEST_F(KeyLineTextRefusal, ADirectoryIsNotARegularFile) {
    ASSERT_EQ(0, ::mkdir("list.elf", 0755));
    KeyLineText text;
    EXPECT_EQ(TextReadResult::not_regular_file, text.read("list.elf"));
    // A directory is reported with the reason EISDIR, which the message then spells out; the FIFO
    // below has no such reason and gives 0.
    EXPECT_EQ(EISDIR, text.error());
    EXPECT_EQ(nullptr, text.data());
    EXPECT_EQ(0, text_allocations);
}

// Opening a FIFO for reading normally blocks until some process opens it for writing. Nobody does
// so here, so a read that waited would hang the test instead of failing it.
TEST_F(KeyLineTextRefusal, AFifoIsRefusedWithoutWaitingForAWriter) {
    ASSERT_EQ(0, ::mkfifo("list.elf", 0644));
    KeyLineText text;
    EXPECT_EQ(TextReadResult::not_regular_file, text.read("list.elf"));
    EXPECT_EQ(0, text.error());
    EXPECT_EQ(0, text_allocations);
}

TEST_F(KeyLineTextRefusal, ADeviceIsNotARegularFile) {
    KeyLineText text;
    EXPECT_EQ(TextReadResult::not_regular_file, text.read("/dev/null"));
    EXPECT_EQ(nullptr, text.data());
    EXPECT_EQ(0, text_allocations);
}

TEST_F(KeyLineTextRefusal, AFileLargerThanTheCapIsRefusedBeforeAnyAllocation) {
    // The shift is done in off_t, because 3 << 30 is 3221225472 and does not fit a 32-bit int.
    make_sparse("huge.elf", off_t{3} << 30);  // 3 GiB
    // One byte over the cap is the smallest size to be refused; the test after this one reads a
    // file of exactly the cap.
    make_sparse("over.elf", kKeyLineTextMaxSize + 1);
    KeyLineText text;
    EXPECT_EQ(TextReadResult::too_large, text.read("huge.elf"));
    EXPECT_EQ(TextReadResult::too_large, text.read("over.elf"));
    // Both refusals went through the same object, and neither may leave it with a text.
    EXPECT_EQ(nullptr, text.data());
    EXPECT_EQ(0, text_allocations);
}

TEST_F(KeyLineTextRefusal, AFileOfExactlyTheCapIsRead) {
    make_sparse("full.elf", kKeyLineTextMaxSize);
    KeyLineText text;
    ASSERT_EQ(TextReadResult::ok, text.read("full.elf"));
    EXPECT_EQ(kKeyLineTextMaxSize, text.size());
    // The whole text comes from a single request to the allocator, with no growing in steps.
    EXPECT_EQ(1, text_allocations);
}

TEST_F(KeyLineTextRefusal, AMissingFileGivesTheSystemsReason) {
    KeyLineText text;
    EXPECT_EQ(TextReadResult::open_failed, text.read("missing.elf"));
    // The errno of the failed open is kept in the object, where it can be passed on to
    // text_read_message.
    EXPECT_EQ(ENOENT, text.error());
}

// A read result with its errno value, and the one line that text_read_message must make of them.
struct MessageCase {
    TextReadResult result;
    int error;
    std::string message;
};

void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.message;
}

class KeyLineTextMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(KeyLineTextMessage, NamesTheFileAndTheReasonInOneLine) {
    const MessageCase& c = GetParam();
    const std::string message = text_read_message("bmp/mine.elf", c.result, c.error);
    EXPECT_EQ(c.message, message);
    EXPECT_EQ(std::string::npos, message.find('\n'));
}

// The system's reason is added after a colon when the error is not 0 and left out when it is. A
// successful read gives an empty message. The reasons are the C library's own wording, so these
// rows depend on its language setting.
const MessageCase message_cases[] = {
    {TextReadResult::ok, 0, ""},
    {TextReadResult::open_failed, ENOENT,
     "bmp/mine.elf: cannot open it: No such file or directory"},
    {TextReadResult::open_failed, 0, "bmp/mine.elf: cannot open it"},
    {TextReadResult::no_memory, 0, "bmp/mine.elf: no memory for its text"},
    {TextReadResult::short_read, EIO, "bmp/mine.elf: cannot read it whole: Input/output error"},
    {TextReadResult::not_regular_file, EISDIR, "bmp/mine.elf: not a regular file: Is a directory"},
    {TextReadResult::not_regular_file, 0, "bmp/mine.elf: not a regular file"},
    {TextReadResult::too_large, 0, "bmp/mine.elf: too large for a data file (more than 4 MiB)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyLineTextMessage, testing::ValuesIn(message_cases));

TEST(KeyLineTextRead, ShortReadIsAFailure) {
    // Attribute files of the kernel report a size larger than what one read gives.
    const char* path = "/sys/kernel/mm/transparent_hugepage/enabled";
    std::ifstream probe(path);
    // The file is missing on kernels built without this feature and on other systems, where the
    // test has nothing to read.
    if (!probe)
        GTEST_SKIP() << path << " is not available here";
    KeyLineText text;
    EXPECT_EQ(TextReadResult::short_read, text.read(path));
    // The part that was read is not kept: a short read leaves no text, just as a failed open does.
    EXPECT_EQ(nullptr, text.data());
}

}  // namespace
