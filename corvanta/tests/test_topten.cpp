// The top ten: its 160 bytes, the default table, unterminated names, the stable order, the save
// that replaces the file whole, the deduction at game over and the name wheel.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "font.h"
#include "game_state.h"
#include "name_entry.h"
#include "platform/pad_buttons.h"
#include "scripted_clock.h"
#include "scripted_drawing_test.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/worst_table_file.h"
#include "topten.h"
#include "world_builder.h"

namespace {

ScoreEntry entry(const char* name, int16_t score, int16_t kills, int16_t frames) {
    ScoreEntry e{};
    std::strncpy(e.name, name, sizeof e.name - 1);
    e.score = score;
    e.kills = kills;
    e.frames = frames;
    return e;
}

class TopTen : public WorldTest {
protected:
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(TopTen, TheFileIsTenRecordsOf16LittleEndianBytes) {
    ScoreEntry table[kScoreEntries] = {};
    table[0] = entry("ANNA", 300, -2, 1134);
    table[9] = entry("BO", -1, 7, 32767);
    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(table, bytes);
    const unsigned char first[16] = {'A', 'N', 'N',  'A',  0,    0,    0,    0,
                                     0,   0,   0x2C, 0x01, 0xFE, 0xFF, 0x6E, 0x04};
    EXPECT_EQ(0, std::memcmp(first, bytes, 16));
    const unsigned char last[6] = {0xFF, 0xFF, 0x07, 0x00, 0xFF, 0x7F};
    EXPECT_EQ(0, std::memcmp(last, bytes + 9 * 16 + 10, 6));
    ScoreEntry back[kScoreEntries];
    scores_from_bytes(bytes, back);
    EXPECT_EQ(-2, back[0].kills);
    EXPECT_EQ(32767, back[9].frames);
    EXPECT_STREQ("BO", back[9].name);
}

TEST_F(TopTen, AMissingFileIsCreatedEmptyAndGivesTheDefaultEntry) {
    load_scores();
    EXPECT_TRUE(file_exists("topten"));
    EXPECT_EQ(0u, read_bytes("topten").size());
    EXPECT_STREQ("VESKO", score_table[0].name);
    EXPECT_EQ(74, score_table[0].score);
    EXPECT_EQ(13, score_table[0].kills);
    EXPECT_EQ(1134, score_table[0].frames);
    EXPECT_EQ(0, score_table[1].score);
    char line[40];
    format_score_line(score_table[0], line, sizeof line);
    EXPECT_STREQ("VESKO      13  74 1134", line);
}

// A working directory in which no file can be made, by root neither: a folder removed while the
// game runs in it. The test goes back to `back` (an absolute path) when it ends.
class FolderThatTakesNoFiles {
public:
    explicit FolderThatTakesNoFiles(std::string back) : back_(std::move(back)) {
        EXPECT_EQ(0, mkdir("gone", 0755));
        EXPECT_EQ(0, chdir("gone"));
        EXPECT_EQ(0, rmdir((back_ + "/gone").c_str()));
    }
    ~FolderThatTakesNoFiles() { EXPECT_EQ(0, chdir(back_.c_str())); }
    FolderThatTakesNoFiles(const FolderThatTakesNoFiles&) = delete;
    FolderThatTakesNoFiles& operator=(const FolderThatTakesNoFiles&) = delete;

private:
    std::string back_;
};

bool table_is_empty() {
    const ScoreEntry empty[kScoreEntries] = {};
    return std::memcmp(empty, score_table, sizeof score_table) == 0;
}

// FIX(corvanta-topten-read-safely): a missing "topten" that cannot be made (a folder the player
// may not write) leaves the table empty, all zero, without a word; before, the failed create was
// passed over and the default table came.
TEST_F(TopTen, AMissingFileThatCannotBeMadeLeavesTheTableEmpty) {
    ASSERT_EQ(0, chmod(dir_.path().c_str(), 0555));
    const int status = run_in_child(
        [] {
            testing::internal::CaptureStderr();
            load_scores();
            const std::string said = testing::internal::GetCapturedStderr();
            if (!table_is_empty())
                return 1;
            return said.empty() ? 0 : 2;
        },
        ChildRights::unprivileged);
    ASSERT_EQ(0, chmod(dir_.path().c_str(), 0755));
    EXPECT_EQ(0, status) << "1: the table is not empty, 2: a line on standard error";
    EXPECT_FALSE(file_exists("topten"));
}

TEST_F(TopTen, AShortFileClearsNamesScoresAndKillsButKeepsTheOtherBytes) {
    std::string bytes(100, '\0');
    bytes.replace(16, 3, "ZED");
    bytes[16 + 14] = 9;  // frames of entry 1
    bytes[16 + 10] = 50;
    write_file("topten", bytes);
    load_scores();
    EXPECT_STREQ("VESKO", score_table[0].name);
    EXPECT_EQ('\0', score_table[1].name[0]);
    EXPECT_EQ('E', score_table[1].name[1]);
    EXPECT_EQ(0, score_table[1].score);
    EXPECT_EQ(9, score_table[1].frames);
}

TEST_F(TopTen, NamesWithoutTerminatorAreCutAtNineCharacters) {
    std::string bytes(kScoreFileSize, '\0');
    for (int i = 0; i < kScoreEntries; ++i) {
        bytes.replace(16 * i, 10, "ABCDEFGHIJ");
        bytes[16 * i + 10] = static_cast<char>(100 - i);
    }
    write_file("topten", bytes);
    load_scores();
    EXPECT_STREQ("ABCDEFGHI", score_table[0].name);
    char line[40];
    format_score_line(score_table[9], line, sizeof line);
    EXPECT_STREQ("ABCDEFGHI   0  91    0", line);
}

TEST_F(TopTen, AReadOnlyFileIsStillRead) {
    std::vector<ScoreEntry> table(kScoreEntries);
    table[0] = entry("RO", 222, 1, 2);
    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(table.data(), bytes);
    write_file("topten", std::string(reinterpret_cast<char*>(bytes), kScoreFileSize));
    chmod("topten", 0444);
    load_scores();
    EXPECT_STREQ("RO", score_table[0].name);
    EXPECT_EQ(222, score_table[0].score);
}

TEST_F(TopTen, ANewEntryStandsBehindOlderOnesOfTheSameScoreAndTheLastDrops) {
    for (int i = 0; i < kScoreEntries; ++i)
        score_table[i] = entry(("E" + std::to_string(i)).c_str(), int16_t(200 - 10 * i), 0, 0);
    score_table[3].score = 150;  // E3 and E5 share 150
    std::strcpy(current_entry.name, "NEW");
    current_entry.kills = 4;
    current_entry.frames = 99;
    score = 150;
    ASSERT_TRUE(save_scores());
    const char* order[kScoreEntries] = {"E0", "E1",  "E2", "E4", "E3",
                                        "E5", "NEW", "E6", "E7", "E8"};
    for (int i = 0; i < kScoreEntries; ++i)
        EXPECT_STREQ(order[i], score_table[i].name) << i;
    EXPECT_EQ(4, score_table[6].kills);
    EXPECT_EQ(99, score_table[6].frames);

    const std::vector<uint8_t> file = read_bytes("topten");
    ASSERT_EQ(static_cast<size_t>(kScoreFileSize), file.size());
    unsigned char expected[kScoreFileSize];
    scores_to_bytes(score_table, expected);
    EXPECT_EQ(0, std::memcmp(expected, file.data(), kScoreFileSize));
    EXPECT_FALSE(file_exists("topten.new"));
}

TEST_F(TopTen, AFailedSaveIsReportedAndLeavesTheOldFileWhole) {
    write_file("topten", std::string(kScoreFileSize, 'x'));
    // The new file cannot be made: a folder stands in its place.
    ASSERT_EQ(0, mkdir("topten.new", 0755));
    score = 120;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_scores());
    EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("corvanta: cannot save topten: "));
    EXPECT_EQ(std::string(kScoreFileSize, 'x'), read_file("topten"));
}

// FIX(corvanta-topten-read-safely): a FIFO is refused at once (before, the open for reading and
// writing succeeded and the read waited for ever), a folder too, and a file of another size is
// named in one line.
TEST_F(TopTen, WhatCannotBeUsedFullyIsNamedInOneLine) {
    struct Case {
        const char* what;
        void (*make)();
        const char* line;
    };
    const Case cases[] = {
        {"a FIFO", [] { mkfifo("topten", 0644); },
         "corvanta: cannot read topten: not a regular file; the table starts empty\n"},
        {"a folder", [] { mkdir("topten", 0755); },
         "corvanta: cannot read topten: not a regular file; the table starts empty\n"},
        {"cut short", [] { write_file("topten", std::string(57, '\0')); },
         "corvanta: topten holds 57 of its 160 bytes; the table starts from its defaults\n"},
        {"too long", [] { write_file("topten", std::string(170, '\0')); },
         "corvanta: topten holds 170 bytes, not 160; the bytes past them are not read\n"},
        {"empty, as the first start leaves it", [] { write_file("topten", ""); }, ""},
        {"whole", [] { write_file("topten", std::string(160, '\0')); }, ""},
    };
    for (const Case& c : cases) {
        std::remove("topten");
        rmdir("topten");
        c.make();
        std::memset(score_table, 0, sizeof score_table);
        testing::internal::CaptureStderr();
        load_scores();
        EXPECT_EQ(c.line, testing::internal::GetCapturedStderr()) << c.what;
    }
}

// FIX(corvanta-topten-replace): a save that cannot write everything leaves the old table and
// names the cause.
TEST_F(TopTen, ASaveThatCannotWriteEverythingKeepsTheOldTableAndSaysSo) {
    write_file("topten", std::string(kScoreFileSize, 'x'));
    score = 120;
    const int status = run_in_child([] {
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
        return save_scores() ? 1 : 0;
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ(std::string(kScoreFileSize, 'x'), read_file("topten"));
    EXPECT_FALSE(file_exists("topten.new"));
}

class TopTenWithoutAFile : public ScriptedDrawingTest {};

// FIX(corvanta-topten-replace): without a "topten" that can be made the top ten shows no line, a
// play above 100 still gets the name entry, and each save tries to make the file again; only the
// first that fails says so, in one line (before, every one did).
TEST_F(TopTenWithoutAFile, TheTableShowsNoLineAndOnlyTheFirstFailedSaveIsNamed) {
    {
        FolderThatTakesNoFiles gone(dir_.path());
        testing::internal::CaptureStderr();
        load_scores();
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
    }
    EXPECT_TRUE(table_is_empty());
    // The glyphs of the table's font painted solid, so that every character drawn shows.
    const FontMetrics& glyphs = font_table[kFontTable];
    world_builder::fill_rgb(font_surface, glyphs.x0, glyphs.y0, 37 * glyphs.width, glyphs.height,
                            0xFFFFFF);
    show_scores(screen);
    int text_pixels = 0;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x)
            text_pixels += world_builder::pixel_rgb(screen, x, y) !=
                           world_builder::kScreenPictureColours[2];  // the frame picture
    }
    EXPECT_EQ(0, text_pixels);

    FolderThatTakesNoFiles gone(dir_.path());
    testing::internal::CaptureStderr();
    for (int16_t play = 0; play < 2; ++play) {
        score = static_cast<int16_t>(101 + play);  // above 100 and above the empty last entry
        ASSERT_EQ(1, score_qualifies()) << play;
        scripted_clock::schedule(scripted_clock::now() + 2, kPadA);
        EXPECT_EQ(1, enter_name(screen)) << play;
    }
    EXPECT_EQ("corvanta: cannot save topten: No such file or directory\n",
              testing::internal::GetCapturedStderr());
    // The table in memory holds both plays.
    EXPECT_EQ(102, score_table[0].score);
    EXPECT_EQ(101, score_table[1].score);
}

TEST_F(TopTen, TheDeductionIsAQuarterOfTheKillsOrOneWithoutKills) {
    struct Case {
        int16_t score, kills, after;
    };
    const Case cases[] = {{135, 0, 134}, {135, 3, 135}, {135, 7, 134},
                          {135, 8, 133}, {101, 1, 101}, {0, 0, -1}};
    for (const Case& c : cases) {
        score = c.score;
        kills = c.kills;
        frame_counter = 321;
        set_score_entry();
        EXPECT_EQ(c.after, score) << c.score << "/" << c.kills;
        // The entry keeps the score before the deduction.
        EXPECT_EQ(c.score, current_entry.score);
        EXPECT_EQ(c.kills, current_entry.kills);
        EXPECT_EQ(321, current_entry.frames);
    }
}

TEST_F(TopTen, APlayQualifiesAbove100AndAboveTheLastEntry) {
    scores_set_defaults(score_table);
    score = 101;
    EXPECT_EQ(1, score_qualifies());
    score = 100;
    EXPECT_EQ(0, score_qualifies());
    score_table[9].score = 150;
    score = 150;
    EXPECT_EQ(0, score_qualifies());
    score = 151;
    EXPECT_EQ(1, score_qualifies());
}

TEST_F(TopTen, TheNameWheelTurnsThroughTheBlank) {
    struct Case {
        char start;
        std::vector<NameEdit> edits;
        char want;
    };
    using E = NameEdit;
    const Case cases[] = {
        {' ', {E::letter_up, E::letter_up, E::letter_up}, 'C'},
        {' ', {E::letter_down}, 'Z'},
        {'A', {E::letter_down}, ' '},
        {'Z', {E::letter_up}, ' '},
        {'Y', {E::letter_up}, 'Z'},
        {'-', {E::letter_up}, 'A'},
        {'-', {E::letter_down}, 'Z'},
    };
    for (const Case& c : cases) {
        current_entry_reset();
        current_entry.name[0] = c.start;
        for (NameEdit e : c.edits)
            name_entry_edit(e);
        EXPECT_EQ(c.want, current_entry.name[0]) << c.start;
    }
}

TEST_F(TopTen, TheCursorStaysWithinNineCharactersAndBlanksWhereItArrives) {
    std::strcpy(current_entry.name, "ABCDEFGHI");
    name_cursor = 0;
    name_entry_edit(NameEdit::cursor_left);
    EXPECT_EQ(0, name_cursor);
    EXPECT_EQ('A', current_entry.name[0]);
    name_entry_edit(NameEdit::cursor_right);
    EXPECT_EQ(1, name_cursor);
    EXPECT_STREQ("A CDEFGHI", current_entry.name);
    name_cursor = 8;
    name_entry_edit(NameEdit::cursor_right);
    EXPECT_EQ(8, name_cursor);
    name_entry_edit(NameEdit::cursor_left);
    EXPECT_EQ(7, name_cursor);
    EXPECT_STREQ("A CDEFG I", current_entry.name);
}

// The worst "topten" files (names without their terminator, scores of -1).
struct WorstToptenFile {
    WorstTableFile kind;
    std::string said;
    int16_t first_score;  // entry 0's score after the reading
};

void PrintTo(const WorstToptenFile& c, std::ostream* os) {
    *os << describe(c.kind);
}

class TopTenWorstFile : public TopTen, public testing::WithParamInterface<WorstToptenFile> {};

TEST_P(TopTenWorstFile, ReadsWithinItsBound) {
    const WorstToptenFile& c = GetParam();
    write_worst_table_file(c.kind, "topten", kScoreFileSize);
    testing::internal::CaptureStderr();
    const size_t peak = allocation_peak(load_scores);
    EXPECT_EQ(c.said, testing::internal::GetCapturedStderr());
    EXPECT_EQ(c.first_score, score_table[0].score);
    for (const ScoreEntry& entry : score_table) {
        EXPECT_EQ('\0', entry.name[kScoreNameSize - 1]);
        char line[40];
        format_score_line(entry, line, sizeof line);
        EXPECT_GE(39u, std::strlen(line));
    }
    expect_table_reader_peak(peak);
}

const WorstToptenFile worst_topten_files[] = {
    {WorstTableFile::every_byte_ff, "", -1},
    {WorstTableFile::sparse_past_4_gib,
     "corvanta: topten holds 4294967297 bytes, not 160; the bytes past them are not read\n", -1},
    {WorstTableFile::one_byte_short,
     "corvanta: topten holds 159 of its 160 bytes; the table starts from its defaults\n", 74},
};

INSTANTIATE_TEST_SUITE_P(Cases, TopTenWorstFile, testing::ValuesIn(worst_topten_files));

}  // namespace
