// The score-table routines and "scores.dat": 80 bytes of five 16-byte little-endian records.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "score_table.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worst_table_file.h"

namespace {

// Builds the 16 bytes of a row by hand: three initials, a zero byte, then score, world and spare.
// Because it does not go through the game's own writer, a change of the file format there makes
// the tests fail. The initials must hold at least three characters.
std::string record(const char* initials, int32_t score, int32_t world, int32_t spare) {
    std::string bytes(initials, 3);
    bytes.push_back('\0');
    for (int32_t value : {score, world, spare}) {
        // The lowest byte goes first: 100000 is 0x000186a0 and becomes a0 86 01 00. The cast to
        // unsigned makes the shift of a negative value well defined, so -1 gives four ff bytes.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
    }
    return bytes;
}

// The expected file when the defaults are stored: five rows of 16 bytes, with the best score
// first.
std::string default_file() {
    return record("KUV", 100000, 14, 0) + record("TEZ", 80000, 12, 0) +
           record("WOL", 60000, 11, 0) + record("PEB", 40000, 9, 0) + record("YOG", 20000, 8, 0);
}

// Each test works in a temporary directory of its own, so the relative name "scores.dat" never
// meets a file left by another test.
class ScoreTable : public ::testing::Test {
protected:
    // winners and highscore are globals that outlive a test, so they are emptied here. Tests that
    // look at fields the reader leaves untouched depend on these zeros.
    void SetUp() override {
        winners = {};
        highscore = 0;
    }
    TempDir dir_{TempDir::Mode::enter};
};

// With no file to read, the defaults go into memory and are stored at once, so the next start
// finds a whole table. The name with ".new" is used while storing and must be gone afterwards.
TEST_F(ScoreTable, NoFileGivesTheDefaultRowsAndWritesThem) {
    RestoreHS();
    EXPECT_EQ(100000, highscore);
    EXPECT_STREQ("KUV", winners[0].initials);
    EXPECT_EQ(14, winners[0].world);
    EXPECT_STREQ("YOG", winners[4].initials);
    EXPECT_EQ(20000, winners[4].score);
    const std::string written = read_file("scores.dat");
    EXPECT_EQ(80u, written.size());
    EXPECT_EQ(default_file(), written);
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

// The high score is taken from the first row, not from the largest score: 500, although row 2
// holds 900000. The rows are not sorted on reading, and the spare fields, negative ones included,
// come through unchanged.
TEST_F(ScoreTable, AWholeFileIsReadEvenUnsorted) {
    const std::string table = record("ABC", 500, 2, 7) + record("DEF", 900000, 30, 0) +
                              record("GHI", 3, 1, 0) + record("JKL", 4, 1, 0) +
                              record("MNO", 5, 1, -1);
    write_file("scores.dat", table);
    RestoreHS();
    EXPECT_EQ(500, highscore);
    EXPECT_STREQ("DEF", winners[1].initials);
    EXPECT_EQ(900000, winners[1].score);
    EXPECT_EQ(7, winners[0].spare);
    EXPECT_EQ(-1, winners[4].spare);
    EXPECT_EQ(table, read_file("scores.dat"));  // not rewritten
}

TEST_F(ScoreTable, ALongerFileIsAcceptedAndItsTailIgnored) {
    const std::string table = default_file();
    std::string longer = table;
    // Offset 4 is the score of the first row. The explicit length is needed because the bytes
    // contain zeros, and 0x2710 is 10000. A score other than the default's 100000 shows that the
    // file was really read.
    longer.replace(4, 4, std::string("\x10\x27\x00\x00", 4));  // KUV 10000
    longer += "trailing bytes";
    write_file("scores.dat", longer);
    RestoreHS();
    EXPECT_EQ(10000, highscore);
    EXPECT_EQ(longer, read_file("scores.dat"));
}

TEST_F(ScoreTable, A79ByteFileCountsAsMissingAndIsRewrittenWithTheDefaults) {
    // The last row ends in a recognisable spare value of which the cut removes one byte. If the
    // reader copied the short file into the table before checking its length, parts of that value
    // would show up in winners[4].
    std::string shorter = record("AAA", 1, 1, 0) + record("BBB", 2, 1, 0) + record("CCC", 3, 1, 0) +
                          record("DDD", 4, 1, 0) + record("EEE", 5, 1, 0x11223344);
    shorter.resize(79);
    write_file("scores.dat", shorter);
    testing::internal::CaptureStderr();
    RestoreHS();
    EXPECT_EQ("zorikblast: scores.dat holds 79 of its 80 bytes; the default table replaces it\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(100000, highscore);
    EXPECT_STREQ("KUV", winners[0].initials);
    // Row 5's spare field is left as it was, not taken from the short file.
    EXPECT_EQ(0, winners[4].spare);
    EXPECT_EQ(default_file(), read_file("scores.dat"));
}

// The fields of a row start at bytes 0, 4, 8 and 12. A negative score is stored in two's
// complement, so -5 is fb ff ff ff. StoreHS writes the rows as they stand and does not correct odd
// values.
TEST_F(ScoreTable, StoreHSWritesTheTableInOrder) {
    winners[0] = Winner{"ZZZ", -5, 3, 9};
    StoreHS();
    const std::vector<uint8_t> bytes = read_bytes("scores.dat");
    ASSERT_EQ(80u, bytes.size());
    EXPECT_EQ('Z', bytes[0]);
    EXPECT_EQ(0, bytes[3]);
    EXPECT_EQ(0xfb, bytes[4]);  // -5, little-endian
    EXPECT_EQ(0xff, bytes[7]);
    EXPECT_EQ(3, bytes[8]);
    EXPECT_EQ(9, bytes[12]);
}

// FIX(zorikblast-score-file-replace): a save that cannot be made is named in one line (before,
// nothing was said).
TEST_F(ScoreTable, AFolderThatCannotTakeTheFileGetsNothingAndOneLine) {
    // The working directory is removed under the game: no file can be created in it.
    ASSERT_EQ(0, mkdir("gone", 0700));
    // The process has to be inside the directory before it is removed; it then stays in a place
    // that has no name and takes no new files.
    ASSERT_EQ(0, chdir("gone"));
    ASSERT_EQ(0, rmdir("../gone"));
    testing::internal::CaptureStderr();
    StoreHS();
    EXPECT_EQ("zorikblast: cannot save scores.dat: No such file or directory\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(nullptr, std::fopen("scores.dat", "rb"));
    // Back to the temporary directory, so that the relative name below resolves again.
    ASSERT_EQ(0, chdir(dir_.path().c_str()));
    EXPECT_FALSE(file_exists("gone"));
}

// Two lines are expected because the start does two things: the read is refused and the defaults
// are taken, then storing those defaults fails too. The table in memory is usable all the same,
// and the directory is not removed to make room.
TEST_F(ScoreTable, AFolderInThePlaceOfTheFileGivesTheDefaultsAndIsLeftAsItIs) {
    ASSERT_EQ(0, mkdir("scores.dat", 0755));
    testing::internal::CaptureStderr();
    RestoreHS();
    EXPECT_EQ(
        "zorikblast: cannot read scores.dat: not a regular file; the table starts with its "
        "defaults\n"
        "zorikblast: cannot save scores.dat: Is a directory\n",
        testing::internal::GetCapturedStderr());
    EXPECT_EQ(100000, highscore);
    struct stat info {};
    ASSERT_EQ(0, stat("scores.dat", &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

// FIX(zorikblast-score-file-read-safely): a FIFO is refused at once; before, the read waited for
// a writer for ever.
TEST_F(ScoreTable, AFifoInThePlaceOfTheFileDoesNotHoldTheGameUp) {
    // No process ever opens the other end, so a plain blocking open for reading would hang the
    // test here instead of failing it.
    ASSERT_EQ(0, mkfifo("scores.dat", 0644));
    testing::internal::CaptureStderr();
    RestoreHS();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("not a regular file"));
    EXPECT_EQ(100000, highscore);
}

// A save cut short (a full card) leaves the old table whole and says so.
TEST_F(ScoreTable, ASaveThatCannotWriteEverythingKeepsTheOldTable) {
    write_file("scores.dat", default_file());
    winners[0] = Winner{"NEW", 7, 1, 0};
    // The file size limit and the ignored signal apply to the whole process, so they are set in a
    // child and cannot disturb later tests.
    const int status = run_in_child([] {
        // Forty bytes are half of the table, so the write stops in the middle.
        const rlimit limit{40, 40};
        setrlimit(RLIMIT_FSIZE, &limit);
        // By default SIGXFSZ ends the process. When it is ignored, the write fails with an error
        // instead, which StoreHS can handle.
        signal(SIGXFSZ, SIG_IGN);
        StoreHS();
        return 0;
    });
    EXPECT_EQ(0, status);
    // The old table survives because the new one is written under another name first, and that
    // partial file is removed after the failure.
    EXPECT_EQ(default_file(), read_file("scores.dat"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

// Second minus first puts the larger score in front when qsort uses it. INT32_MAX minus INT32_MIN
// does not fit in 32 bits, and a wrapped result would have the wrong sign, so for the extreme pair
// just the sign is checked.
TEST(ScoreCompare, SecondScoreMinusFirstWithoutOverflow) {
    Winner low{"LOW", 100, 1, 0};
    Winner high{"HIG", 300, 1, 0};
    EXPECT_EQ(200, compare(&low, &high));
    EXPECT_EQ(-200, compare(&high, &low));
    Winner most{"MAX", INT32_MAX, 1, 0};
    Winner least{"MIN", INT32_MIN, 1, 0};
    EXPECT_GT(compare(&least, &most), 0);
    EXPECT_LT(compare(&most, &least), 0);
    std::vector<Winner> table = {low, most, least, high};
    std::qsort(table.data(), table.size(), sizeof(Winner), compare);
    EXPECT_STREQ("MAX", table[0].initials);
    EXPECT_STREQ("HIG", table[1].initials);
    EXPECT_STREQ("MIN", table[3].initials);
}

// The worst "scores.dat" files (initials without their terminator, scores of -1).
struct WorstScoreFile {
    WorstTableFile kind;
    // The whole of what is written to stderr; empty means that the file is accepted without a
    // word.
    std::string said;
    int32_t highscore;  // after the reading
};

// GoogleTest finds this by the argument's type and uses it to name the case in a failure. It has
// to stay in the same namespace as WorstScoreFile.
void PrintTo(const WorstScoreFile& c, std::ostream* os) {
    *os << describe(c.kind);
}

class ScoreTableWorstFile : public ScoreTable,
                            public testing::WithParamInterface<WorstScoreFile> {};

TEST_P(ScoreTableWorstFile, ReadsWithinItsBound) {
    const WorstScoreFile& c = GetParam();
    write_worst_table_file(c.kind, "scores.dat", kScoreFileBytes);
    testing::internal::CaptureStderr();
    // RestoreHS runs inside this call, which returns the largest amount of memory it held. The
    // bound matters most for the sparse file: a reader that loaded it whole would need more than 4
    // GiB.
    const size_t peak = allocation_peak(RestoreHS);
    EXPECT_EQ(c.said, testing::internal::GetCapturedStderr());
    EXPECT_EQ(c.highscore, highscore);
    expect_table_reader_peak(peak);
}

// A file of ff bytes has the right length and gives scores of -1, so it is accepted silently and
// the high score becomes -1. The short file is refused, and the defaults bring 100000.
const WorstScoreFile worst_score_files[] = {
    {WorstTableFile::every_byte_ff, "", -1},
    {WorstTableFile::sparse_past_4_gib, "", -1},
    {WorstTableFile::one_byte_short,
     "zorikblast: scores.dat holds 79 of its 80 bytes; the default table replaces it\n", 100000},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScoreTableWorstFile, testing::ValuesIn(worst_score_files));

}  // namespace
