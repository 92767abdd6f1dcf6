/*
 * Runs the reading and the saving of the score table against real files in a temporary folder,
 * checking the bytes on disk and the exact lines printed to standard error. The global `scores` is
 * what passes between the two calls: load_scores fills it and save_scores writes it out, so it is
 * zeroed before each test and filled by hand where a save needs known contents. Damaged files, a
 * folder or a FIFO in the file's place, and very large files each have their own expected table
 * and message.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "quindo_test_support.h"
#include "score_file.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worst_table_file.h"

namespace {

class QuindoScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(scores, 0, sizeof scores);
        // The file is there only to make the quindo folder exist, since a save needs a folder to
        // write into.
        write_file(dir_.file("quindo/.keep"), "");
    }
    // Builds one 24-byte record as the file holds it: the name cut or filled with NULs to 20
    // bytes, then the time with its low byte first. A time of 0x01020304 gives the bytes 04 03 02
    // 01.
    static std::string record(const std::string& name20, int32_t seconds) {
        std::string r = name20;
        r.resize(20, '\0');
        // Going through unsigned keeps the shifts well defined for negative times: -2 becomes
        // 0xFFFFFFFE and is stored as FE FF FF FF.
        const uint32_t s = static_cast<uint32_t>(seconds);
        for (int b = 0; b < 4; ++b)
            r.push_back(static_cast<char>(s >> (8 * b)));
        return r;
    }
    // Built before SetUp runs, so the game's relative path "quindo/scores.dat" already leads into
    // the temporary folder.
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(QuindoScoreFile, WithoutAFileTheTableIsTenTalbrenoxAtZeroAndNothingIsWritten) {
    load_scores();
    for (const ScoreEntry& entry : scores) {
        // All 20 bytes are compared, because a string comparison would stop at the first NUL and
        // miss stray bytes behind it.
        EXPECT_EQ(0, std::memcmp(entry.name, "TALBRENOX\0\0\0\0\0\0\0\0\0\0\0", 20));
        EXPECT_EQ(0, entry.seconds);
    }
    EXPECT_FALSE(file_exists(dir_.file(kScoreFile)));
}

TEST_F(QuindoScoreFile, SavedBytesAreTenLittleEndianRecordsAndNoTemporaryFileIsLeft) {
    default_scores(scores);
    std::memcpy(scores[0].name, "ZED\0old", 7);
    // Four different bytes show up a wrong byte order, and the negative time below checks the
    // sign.
    scores[0].seconds = 0x01020304;
    scores[9].seconds = -2;
    ASSERT_TRUE(save_scores());
    // The bytes after the NUL are what the field held: "old" over the default's "TALBRENOX".
    std::string expected = record(std::string("ZED\0oldOX", 9), 0x01020304);
    for (int k = 1; k < 9; ++k)
        expected += record("TALBRENOX", 0);
    expected += record("TALBRENOX", -2);
    EXPECT_EQ(expected, read_file(dir_.file(kScoreFile)));
    int entries = 0;
    // Everything but .keep counts, so a temporary file left behind would make this 2.
    for (const auto& e : std::filesystem::directory_iterator(dir_.file("quindo")))
        entries += e.path().filename() != ".keep";
    EXPECT_EQ(1, entries) << "only scores.dat";
}

TEST_F(QuindoScoreFile, ASaveReplacesTheOldFileWhole) {
    // The old file is longer than a table, so writing over it without cutting it would leave 260
    // old bytes at the end.
    write_file(dir_.file(kScoreFile), std::string(500, 'x'));
    default_scores(scores);
    ASSERT_TRUE(save_scores());
    EXPECT_EQ(kScoreFileSize, read_bytes(dir_.file(kScoreFile)).size());
}

TEST_F(QuindoScoreFile, ASaveThatCannotWriteKeepsTheOldFileAndSaysSoInOneLine) {
    std::filesystem::remove(dir_.file("quindo/.keep"));
    // This remove deletes a folder only when it is empty, which is why .keep has to go first.
    std::filesystem::remove(dir_.file("quindo"));
    write_file(dir_.file("quindo"), "not a folder");  // no temporary file can go there
    default_scores(scores);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_scores());
    EXPECT_EQ("quindo: cannot save quindo/scores.dat: Not a directory\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ("not a folder", read_file(dir_.file("quindo")));
}

TEST_F(QuindoScoreFile, AFolderInThePlaceOfTheFileIsNamedAndLeftAsItIs) {
    // A folder with the score file's own name can be neither read as a table nor replaced by one.
    ASSERT_EQ(0, mkdir(dir_.file(kScoreFile).c_str(), 0755));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ(
        "quindo: cannot read quindo/scores.dat: not a regular file; the table starts with its "
        "defaults\n",
        testing::internal::GetCapturedStderr());
    // The last entry is checked to show that the defaults reach the end of the table.
    EXPECT_STREQ("TALBRENOX", scores[9].name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_scores());
    EXPECT_EQ("quindo: cannot save quindo/scores.dat: Is a directory\n",
              testing::internal::GetCapturedStderr());
    EXPECT_TRUE(std::filesystem::is_directory(dir_.file(kScoreFile)));
}

// FIX(quindo-score-file-named): a FIFO is refused at once; before, the read waited for a writer.
TEST_F(QuindoScoreFile, AFifoInThePlaceOfTheFileDoesNotHoldTheGameUp) {
    ASSERT_EQ(0, mkfifo(dir_.file(kScoreFile).c_str(), 0644));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStderr().find("not a regular file"));
    EXPECT_STREQ("TALBRENOX", scores[0].name);
}

TEST_F(QuindoScoreFile, ShortAndDamagedFilesFillWhatTheyHold) {
    // One full record and 216 zero bytes make exactly 240, so no message is due. The 20 W's leave
    // no room for a NUL, and the last one gives way to it: 19 remain.
    const std::string whole = record(std::string(20, 'W'), 5) + std::string(216, '\0');
    // In the record and a half, 24 + 22 = 46 bytes: the second record keeps its name and only the
    // two low bytes of its time, 0D 0C. The missing high bytes count as zero, which gives 0x0C0D.
    const struct {
        const char* what;
        std::string file;
        const char* first_name;
        int32_t first_seconds;
        int32_t second_seconds;
        std::string line;
    } cases[] = {
        {"empty", "", "", 0, 0,
         "quindo: quindo/scores.dat holds 0 of its 240 bytes; the rest of the table starts "
         "empty\n"},
        {"one record and a half", record("ANNA", 77) + record("BO", 0x0A0B0C0D).substr(0, 22),
         "ANNA", 77, 0x0C0D,
         "quindo: quindo/scores.dat holds 46 of its 240 bytes; the rest of the table starts "
         "empty\n"},
        {"a name without a NUL is ended at its last byte", whole, "WWWWWWWWWWWWWWWWWWW", 5, 0, ""},
        {"bytes past 240 are ignored", std::string(300, '\0'), "", 0, 0,
         "quindo: quindo/scores.dat holds 300 bytes, not 240; the bytes past them are not read\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that values from the case before cannot pass for what this load filled in.
        std::memset(scores, 0, sizeof scores);
        write_file(dir_.file(kScoreFile), c.file);
        testing::internal::CaptureStderr();
        load_scores();
        EXPECT_EQ(c.line, testing::internal::GetCapturedStderr());
        EXPECT_STREQ(c.first_name, scores[0].name);
        EXPECT_EQ(c.first_seconds, scores[0].seconds);
        EXPECT_EQ(c.second_seconds, scores[1].seconds);
        for (int k = 2; k < kScoreCount; ++k)
            EXPECT_EQ(0, scores[k].seconds);
    }
}

TEST_F(QuindoScoreFile, ATableSurvivesASaveAndALoad) {
    default_scores(scores);
    for (int k = 0; k < kScoreCount; ++k)
        scores[k].seconds = 100 - k;
    // 16 characters, a NUL, "OX" and the literal's own NUL make up the 20 bytes; the comparison at
    // the end needs the bytes behind the first NUL to survive too.
    std::memcpy(scores[3].name, "NEW NAME        \0OX", 20);
    ScoreEntry saved[kScoreCount];
    std::memcpy(saved, scores, sizeof saved);
    ASSERT_TRUE(save_scores());
    std::memset(scores, 0, sizeof scores);
    load_scores();
    EXPECT_EQ(0, std::memcmp(saved, scores, sizeof saved));
}

// The worst "quindo/scores.dat" files (names without their terminator, times of -1).
struct WorstScoreFile {
    WorstTableFile kind;
    // The exact text expected on standard error, empty when the reading has nothing to report.
    std::string said;
    int32_t last_seconds;  // the tenth record's time after the reading
};

// GoogleTest finds this by the argument's type and uses it to show a case by its description
// instead of its raw bytes.
void PrintTo(const WorstScoreFile& c, std::ostream* os) {
    *os << describe(c.kind);
}

class QuindoScoreFileWorst : public QuindoScoreFile,
                             public testing::WithParamInterface<WorstScoreFile> {};

TEST_P(QuindoScoreFileWorst, ReadsWithinItsBound) {
    const WorstScoreFile& c = GetParam();
    write_worst_table_file(c.kind, dir_.file(kScoreFile), kScoreFileSize);
    testing::internal::CaptureStderr();
    // The peak shows whether the reader's memory grows with the file: reading the 4 GiB file whole
    // would stand out here.
    const size_t peak = allocation_peak(load_scores);
    EXPECT_EQ(c.said, testing::internal::GetCapturedStderr());
    EXPECT_EQ(-1, scores[0].seconds);
    EXPECT_EQ(c.last_seconds, scores[kScoreCount - 1].seconds);
    // Names made of 0xFF bytes hold no NUL, so the load has to put one inside each field.
    for (const ScoreEntry& entry : scores)
        EXPECT_NE(nullptr, std::memchr(entry.name, '\0', sizeof entry.name));
    expect_table_reader_peak(peak);
}

// 4294967297 is 4 GiB + 1, a size that would wrap to 1 in 32 bits. In the file one byte short, the
// byte lost is the top one of the tenth time, so that time reads as 0x00ffffff and not -1.
const WorstScoreFile worst_score_files[] = {
    {WorstTableFile::every_byte_ff, "", -1},
    {WorstTableFile::sparse_past_4_gib,
     "quindo: quindo/scores.dat holds 4294967297 bytes, not 240; the bytes past them are not "
     "read\n",
     -1},
    {WorstTableFile::one_byte_short,
     "quindo: quindo/scores.dat holds 239 of its 240 bytes; the rest of the table starts empty\n",
     0x00ffffff},  // its last byte unread: 0
};

INSTANTIATE_TEST_SUITE_P(Cases, QuindoScoreFileWorst, testing::ValuesIn(worst_score_files));

}  // namespace
