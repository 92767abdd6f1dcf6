/*
 * Checks how the score table is read from and saved to scores.dat, what is said on standard error
 * when that fails, and how the table is drawn. The global high_scores is the meeting point:
 * load_scores fills it, save_scores writes it out, and the tests compare it with raw file bytes.
 * Each test works in its own temporary directory. Tests that drop privileges or set a resource
 * limit do so in a child process and judge it by its exit status, so the test process keeps its
 * own rights and limits.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "assets.h"
#include "game_fixture.h"
#include "high_scores.h"
#include "system.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worst_table_file.h"

namespace {

class HighScoresTest : public ::testing::Test {
protected:
    // Junk in every byte exposes a load that skips part of the table: the zeros the tests expect
    // can then come only from load_scores. Tests that save must first clear or fill the table
    // themselves.
    void SetUp() override { std::memset(high_scores, 0xAB, sizeof high_scores); }
    void TearDown() override { std::memset(high_scores, 0, sizeof high_scores); }

    // A 20-byte record as the file holds it.
    static std::string record(const char* name, int32_t score) {
        // Bytes 0 to 15 take the name, zero padded, and 16 to 19 the score, low byte first: 1700
        // is 0x6A4 and becomes A4 06 00 00. The name must not exceed 16 characters, as the copy
        // does not check.
        std::string bytes(20, '\0');
        std::memcpy(&bytes[0], name, std::strlen(name));
        // Shifting an unsigned value gives the two's complement bytes of a negative score: -5
        // becomes FB FF FF FF.
        const uint32_t s = static_cast<uint32_t>(score);
        for (int b = 0; b < 4; ++b)
            bytes[16 + b] = static_cast<char>(s >> (8 * b));
        return bytes;
    }

    // Built before SetUp and destroyed after TearDown. GoogleTest makes a new fixture object for
    // each test, so no score file carries over.
    TempDir scratch_{TempDir::Mode::enter};
};

TEST_F(HighScoresTest, MissingFileGivesTenEmptyEntries) {
    load_scores();
    for (const ScoreEntry& entry : high_scores) {
        EXPECT_EQ(0, entry.score);
        for (char c : entry.name)
            EXPECT_EQ('\0', c);
    }
}

TEST_F(HighScoresTest, ShortFileFillsTheFirstBytesAndLeavesTheRestZero) {
    const std::string bytes = record("ANNA", 1700) + record("BO", 0x01020304).substr(0, 18);
    write_file(kScoreFileName, bytes);  // cut inside the second score
    load_scores();
    EXPECT_STREQ("ANNA", high_scores[0].name);
    EXPECT_EQ(1700, high_scores[0].score);
    EXPECT_STREQ("BO", high_scores[1].name);
    // The score is stored as 04 03 02 01. The cut at 18 bytes keeps 04 03, and the two high bytes
    // stay zero.
    EXPECT_EQ(0x0304, high_scores[1].score);
    for (int k = 2; k < kScoreCount; ++k)
        EXPECT_EQ(0, high_scores[k].score);
}

TEST_F(HighScoresTest, BytesAfterThe200thAreIgnoredAndScoresAreLittleEndianSigned) {
    std::string bytes;
    for (int k = 0; k < kScoreCount; ++k)
        bytes += record("X", k == 9 ? -5 : 1000 - k);
    // Ten records make 200 bytes, so this appends 60 bytes of filler that must not show up in the
    // table.
    bytes.resize(260, '\x7F');
    write_file(kScoreFileName, bytes);
    load_scores();
    EXPECT_EQ(1000, high_scores[0].score);
    EXPECT_EQ(992, high_scores[8].score);
    EXPECT_EQ(-5, high_scores[9].score);
}

TEST_F(HighScoresTest, SaveWritesTheExact200ByteImage) {
    std::memset(high_scores, 0, sizeof high_scores);
    // Fifteen letters and the terminator fill the 16-byte name exactly, so the score must follow
    // with no gap.
    std::strcpy(high_scores[0].name, "ABCDEFGHIJKLMNO");
    high_scores[0].score = 0x12345678;
    std::strcpy(high_scores[3].name, "Q");
    high_scores[3].score = -2;
    save_scores();
    const std::vector<uint8_t> bytes = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), "ABCDEFGHIJKLMNO\0", 16));
    EXPECT_EQ(0x78, bytes[16]);
    EXPECT_EQ(0x56, bytes[17]);
    EXPECT_EQ(0x34, bytes[18]);
    EXPECT_EQ(0x12, bytes[19]);
    // Entry 3 starts at 3 * 20 = 60 and its score at 76. The score -2 is 0xFFFFFFFE, so FE comes
    // first and FF last.
    EXPECT_EQ('Q', bytes[60]);
    for (int i = 61; i < 76; ++i)
        EXPECT_EQ(0, bytes[i]) << "byte " << i;
    EXPECT_EQ(0xFE, bytes[76]);
    EXPECT_EQ(0xFF, bytes[79]);
}

TEST_F(HighScoresTest, SaveReplacesALongerFileAndLoadsBackTheSameTable) {
    // Longer than the table, so a save that only overwrote the start would leave a tail and a size
    // of 500.
    write_file(kScoreFileName, std::string(500, '\x55'));
    std::memset(high_scores, 0, sizeof high_scores);
    for (int k = 0; k < kScoreCount; ++k) {
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 100 * (10 - k);
    }
    ScoreEntry saved[kScoreCount];
    std::memcpy(saved, high_scores, sizeof saved);
    save_scores();
    EXPECT_EQ(200u, read_bytes(kScoreFileName).size());
    // Wiped so that a match can come only from the file. The byte comparison also covers what
    // follows each name's terminator.
    std::memset(high_scores, 0, sizeof high_scores);
    load_scores();
    EXPECT_EQ(0, std::memcmp(saved, high_scores, sizeof saved));
}

TEST_F(HighScoresTest, ForeignNameWithoutNulIsReadAsItsSixteenBytesOnly) {
    std::string bytes = record("", 77);
    // Sixteen letters leave no room for a terminator, so a reader that looked for one would run on
    // into the score.
    bytes.replace(0, 16, 16, 'W');
    bytes[16] = 'Z';  // the score's low byte: printable, must not become part of the name
    write_file(kScoreFileName, bytes);
    load_scores();
    char text[kNameSize + 1];
    name_to_text(high_scores[0].name, text);
    EXPECT_EQ(16u, std::strlen(text));
    EXPECT_EQ(std::string(16, 'W'), std::string(text));
    // Kept as it came: saving again writes the same 16 bytes back.
    save_scores();
    const std::vector<uint8_t> saved = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, saved.size());
    EXPECT_EQ(0, std::memcmp(saved.data(), bytes.data(), 20));
}

// A table of ten named entries, and its file image.
void fill_table() {
    std::memset(high_scores, 0, sizeof high_scores);
    for (int k = 0; k < kScoreCount; ++k) {
        // Entries run from "A" with 1000 down to "J" with 100, so each differs from the others.
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 100 * (10 - k);
    }
}

// The expected image comes from scores_to_bytes, so comparing with it does not pin the layout by
// itself; SaveWritesTheExact200ByteImage does that with literal bytes.
std::string table_image() {
    uint8_t bytes[kScoreFileSize];
    scores_to_bytes(high_scores, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), kScoreFileSize);
}

struct LoadCase {
    const char* what;
    // A plain function pointer, so the lambdas in the case table must not capture anything.
    void (*make)();
    const char* message;  // what load_scores writes to standard error
};

// GoogleTest finds this overload by argument type and names a failing case with it instead of
// dumping the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.what;
}

class ScoreFileLoad : public HighScoresTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(ScoreFileLoad, NamesWhatItCannotUseInOneLine) {
    const LoadCase& c = GetParam();
    // Runs after the fixture has entered its directory, so the file lands there. A failed ASSERT
    // inside make leaves only the lambda, and the load still follows.
    c.make();
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr());
}

// A missing file is expected on a first run and stays silent. The FIFO has no writer, so an
// ordinary blocking open for reading would hang the test instead of failing it.
const LoadCase load_cases[] = {
    {"missing: the first run", [] {}, ""},
    {"the whole table", [] { write_file(kScoreFileName, std::string(200, 'x')); }, ""},
    {"empty", [] { write_file(kScoreFileName, ""); },
     "pondtrail: scores.dat holds 0 of its 200 bytes; the rest of the table starts empty\n"},
    {"cut short", [] { write_file(kScoreFileName, std::string(57, 'x')); },
     "pondtrail: scores.dat holds 57 of its 200 bytes; the rest of the table starts empty\n"},
    {"too long", [] { write_file(kScoreFileName, std::string(260, 'x')); },
     "pondtrail: scores.dat holds 260 bytes, not 200; the bytes past them are not read\n"},
    {"a directory", [] { ASSERT_EQ(0, ::mkdir(kScoreFileName, 0755)); },
     "pondtrail: cannot read scores.dat: not a regular file; the table starts empty\n"},
    {"a FIFO without a writer", [] { ASSERT_EQ(0, ::mkfifo(kScoreFileName, 0644)); },
     "pondtrail: cannot read scores.dat: not a regular file; the table starts empty\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ScoreFileLoad, testing::ValuesIn(load_cases));

TEST_F(HighScoresTest, AFileThatCannotBeOpenedIsNamedAndTheTableStartsEmpty) {
    // Opened to everyone so that the unprivileged child can create stderr.txt here.
    ASSERT_EQ(0, ::chmod(scratch_.path().c_str(), 0777));
    write_file(kScoreFileName, std::string(200, 'x'));
    ASSERT_EQ(0, ::chmod(kScoreFileName, 0));
    // Root is not stopped by mode 0, so the load has to run without privileges for the open to
    // fail.
    const int status = run_in_child(
        [] {
            if (std::freopen("stderr.txt", "w", stderr) == nullptr)
                return 1;
            load_scores();
            // The child inherits the junk from SetUp, so zeros here show that the failed load
            // still cleared the entry.
            return high_scores[0].score == 0 && high_scores[0].name[0] == '\0' ? 0 : 1;
        },
        ChildRights::unprivileged);
    EXPECT_EQ(0, status);
    EXPECT_EQ("pondtrail: cannot read scores.dat: Permission denied; the table starts empty\n",
              read_file("stderr.txt"));
}

TEST_F(HighScoresTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    // The old file has the same size as the new one, so only the contents can tell whether it was
    // replaced.
    write_file(kScoreFileName, std::string(200, 'o'));
    fill_table();
    testing::internal::CaptureStderr();
    save_scores();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ(table_image(), read_file(kScoreFileName));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(HighScoresTest, ASaveThatCannotWriteEverythingKeepsTheOldTableAndSaysSo) {
    const std::string old_table(200, 'o');
    write_file(kScoreFileName, old_table);
    fill_table();
    // A file size limit below the table fails the write as a full card does.
    const int status = run_in_child([] {
        if (std::freopen("stderr.txt", "w", stderr) == nullptr)
            return 1;
        // By default SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG, the
        // "File too large" in the message.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes is too little for the 200-byte table but enough for the 50-byte message in
        // stderr.txt, which is under the same limit.
        const rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 1;
        save_scores();
        return 0;
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ("pondtrail: cannot save scores.dat: File too large\n", read_file("stderr.txt"));
    EXPECT_EQ(old_table, read_file(kScoreFileName));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(HighScoresTest, ASaveWithADirectoryInTheWaySaysSoAndLeavesIt) {
    // Puts a file inside a directory called scores.dat; a directory that is not empty cannot be
    // replaced by a rename.
    write_file("scores.dat/keep", "x");
    fill_table();
    testing::internal::CaptureStderr();
    save_scores();
    EXPECT_EQ("pondtrail: cannot save scores.dat: Is a directory\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ("x", read_file("scores.dat/keep"));
    EXPECT_FALSE(file_exists("scores.dat.new"));
}

TEST_F(HighScoresTest, ASaveWithoutPermissionSaysSoAndKeepsTheOldTable) {
    ASSERT_EQ(0, ::chmod(scratch_.path().c_str(), 0777));
    const std::string old_table(200, 'o');
    write_file("locked/scores.dat", old_table);
    // Mode 0555 lets the child enter and read the folder but create nothing in it. The mode is
    // restored after the child ends, since files in it could not be removed otherwise.
    ASSERT_EQ(0, ::chmod("locked", 0555));
    fill_table();
    const int status = run_in_child(
        [] {
            if (::chdir("locked") != 0)
                return 1;
            // The message goes through a pipe: the locked folder takes no file.
            int out[2];
            if (::pipe(out) != 0 || ::dup2(out[1], 2) < 0)
                return 1;
            ::close(out[1]);
            save_scores();
            std::fflush(stderr);
            ::close(2);
            // Every write end is closed by now, so if nothing was said the read returns 0 instead
            // of waiting. The byte held back keeps the text terminated.
            char text[256] = {};
            const ssize_t got = ::read(out[0], text, sizeof text - 1);
            const std::string expected = "pondtrail: cannot save scores.dat: Permission denied\n";
            return got > 0 && expected == text ? 0 : 2;
        },
        ChildRights::unprivileged);
    ::chmod("locked", 0755);
    EXPECT_EQ(0, status);
    EXPECT_EQ(old_table, read_file("locked/scores.dat"));
}

TEST_F(HighScoresTest, ShowScoresDrawsRanksNamesAndScores) {
    make_test_assets();
    std::memset(high_scores, 0, sizeof high_scores);
    std::strcpy(high_scores[0].name, "AB");
    high_scores[0].score = 7;
    // A black screen makes every later pixel check depend on what show_scores draws, including the
    // one that expects no name.
    SDL_FillRect(screen, nullptr, 0);
    show_scores();
    // Tests a glyph cell's top left pixel, which is enough because each character's cell has its
    // own colour.
    auto shows = [](int left, int top, char c) {
        const SDL_Color colour = glyph_colour(c - 33, kFont1Blue);
        return screen_pixel(left, top) == screen_colour(colour.r, colour.g, colour.b);
    };
    // "HIGHSCORES" centred at (160, 20): 10 glyphs from x 120.
    EXPECT_TRUE(shows(120, 16, 'H'));
    // Line 0 at y 50: "1." right-aligned at 30, the name from 50, the score ending at 300.
    EXPECT_TRUE(shows(14, 46, '1'));
    EXPECT_TRUE(shows(22, 46, '.'));
    EXPECT_TRUE(shows(50, 46, 'A'));
    EXPECT_TRUE(shows(58, 46, 'B'));
    EXPECT_TRUE(shows(292, 46, '7'));
    // An empty entry shows no name and the score "0"; line 9 at y 185 with "10.".
    EXPECT_EQ(0u, screen_pixel(50, 61));
    EXPECT_TRUE(shows(292, 61, '0'));
    EXPECT_TRUE(shows(6, 181, '1'));
    EXPECT_TRUE(shows(14, 181, '0'));
    // The checks above are EXPECTs, which do not return early, so the pictures are freed even when
    // one fails.
    free_test_assets();
}

// The worst "scores.dat" files (names without their terminator, scores of -1).
struct WorstScoreFile {
    WorstTableFile kind;
    std::string said;
    int32_t last_score;  // entry 9's score after the reading
};

void PrintTo(const WorstScoreFile& c, std::ostream* os) {
    *os << describe(c.kind);
}

class HighScoresWorstFile : public HighScoresTest,
                            public testing::WithParamInterface<WorstScoreFile> {};

TEST_P(HighScoresWorstFile, ReadsWithinItsBound) {
    const WorstScoreFile& c = GetParam();
    write_worst_table_file(c.kind, kScoreFileName, kScoreFileSize);
    testing::internal::CaptureStderr();
    // load_scores runs inside this call, so the checks on the table and the message must come
    // after it.
    const size_t peak = allocation_peak(load_scores);
    EXPECT_EQ(c.said, testing::internal::GetCapturedStderr());
    EXPECT_EQ(-1, high_scores[0].score);
    EXPECT_EQ(c.last_score, high_scores[kScoreCount - 1].score);
    char name[kNameSize + 1];
    name_to_text(high_scores[0].name, name);
    // Sixteen FF bytes hold no terminator, so name_to_text has to supply one at the seventeenth
    // place.
    EXPECT_EQ(std::string(kNameSize, '\xff'), name);
    expect_table_reader_peak(peak);
}

// The sparse file's size is 2^32 + 1, which a 32-bit size would take for 1 and report as a short
// file. One byte short loses only the high byte of entry 9's score, so FF FF FF 00 reads as
// 0x00ffffff, while entry 0 is still -1.
const WorstScoreFile worst_score_files[] = {
    {WorstTableFile::every_byte_ff, "", -1},
    {WorstTableFile::sparse_past_4_gib,
     "pondtrail: scores.dat holds 4294967297 bytes, not 200; the bytes past them are not read\n",
     -1},
    {WorstTableFile::one_byte_short,
     "pondtrail: scores.dat holds 199 of its 200 bytes; the rest of the table starts empty\n",
     0x00ffffff},  // its last byte unread: 0
};

INSTANTIATE_TEST_SUITE_P(Cases, HighScoresWorstFile, testing::ValuesIn(worst_score_files));

}  // namespace
