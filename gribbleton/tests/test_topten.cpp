/*
 * Runs the score table through its whole life: reading "topten", judging a new time, editing a
 * name, saving, and drawing the rows and the animation. The tests work on shared globals, chiefly
 * score_table, current_entry and name_cursor, so each sets up what it reads. The usual order is
 * load_scores, then set_score_entry with the new time and frogs, then score_qualifies or
 * save_scores. File tests use the relative name "topten" and compare exact bytes and exact
 * standard error text. The last part repeats the reading on extreme files and measures its peak
 * allocation.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "pad_events.h"
#include "platform/pad_buttons.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/worst_table_file.h"
#include "topten.h"
#include "topten_pictures.h"

namespace {

// strncpy fills the rest of the 12-byte name with zeros, so the record has no stray bytes. A name
// of 12 characters or more would be left without a terminator. The spare field stays 0 from the
// initialiser.
ScoreEntry entry(const char* name, uint32_t time, uint16_t frogs) {
    ScoreEntry e{};
    std::strncpy(e.name, name, sizeof e.name);
    e.time = time;
    e.frogs_used = frogs;
    return e;
}

class TopTenTest : public GameTest {};

TEST_F(TopTenTest, NewFileGivesTheDefaultTableInMemoryOnly) {
    load_scores();
    EXPECT_STREQ("KORVALDEN", score_table[0].name);
    EXPECT_EQ(1922000u, score_table[0].time);
    EXPECT_EQ(13, score_table[0].frogs_used);
    for (int i = 1; i < kScoreEntries; ++i) {
        EXPECT_EQ('\0', score_table[i].name[0]);
        // The largest 32-bit value marks an unused entry: it sorts behind every real time, and any
        // smaller time beats it.
        EXPECT_EQ(4294967295u, score_table[i].time);
        EXPECT_EQ(0, score_table[i].frogs_used);
    }
    // Created with 0660 and left empty: the defaults are not written.
    struct stat info {};
    ASSERT_EQ(0, stat("topten", &info));
    EXPECT_EQ(0, info.st_size);
    // umask can only be read by setting it, so it is set to 0 and put back at once. The mode test
    // then holds under any mask: with 022, 0660 becomes 0640.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(0660u & ~mask, info.st_mode & 0777);
}

TEST_F(TopTenTest, EveryWonGameQualifiesAgainstTheDefaults) {
    load_scores();
    // One below the time of entry 9 qualifies, and the equal time below does not, so the
    // comparison is strict.
    set_score_entry(4294967294u, 1);
    EXPECT_EQ(1, score_qualifies());
    set_score_entry(4294967295u, 1);  // equal to entry 9's time
    EXPECT_EQ(0, score_qualifies());
}

TEST_F(TopTenTest, ZeroTableWhenTheFileCannotBeReadQualifiesNothingAndIsNamed) {
    // A directory under the file's name can be neither read as a table nor replaced by an empty
    // file.
    mkdir("topten", 0755);
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ("gribbleton: cannot read topten: not a regular file; the table starts empty\n",
              testing::internal::GetCapturedStderr());
    for (const ScoreEntry& e : score_table)
        EXPECT_EQ(0, e.frogs_used);
    // Entry 9 holds time 0 in a zeroed table, and no unsigned time is below 0, so even the time 1
    // fails.
    set_score_entry(1, 1);
    EXPECT_EQ(0, score_qualifies());
}

// FIX(gribbleton-topten-read-safely): a missing "topten" that cannot be made (a folder the player
// may not write) leaves the table empty: the table screen shows no row, no time qualifies, and
// nothing is said. Before, the failed create was passed over and the default table came.
TEST_F(TopTenTest, AMissingFileThatCannotBeMadeLeavesTheTableEmptyAndNothingQualifies) {
    // Loading the game and fetching the surface come before the folder is locked and the child
    // starts, so the child only has to draw.
    load_game();
    SDL_Surface* target = surface();
    // Without write permission on the folder, "topten" cannot be created. A privileged user would
    // pass over the mode bits, which is why the child runs unprivileged.
    ASSERT_EQ(0, chmod(dir_.path().c_str(), 0555));
    const int status = run_in_child(
        [target] {
            testing::internal::CaptureStderr();
            load_scores();
            const std::string said = testing::internal::GetCapturedStderr();
            const ScoreEntry empty[kScoreEntries] = {};
            // The whole table is compared as bytes, so a default name, a time of 4294967295 or a
            // leftover spare value would each show up.
            if (std::memcmp(empty, score_table, sizeof score_table) != 0)
                return 1;
            set_score_entry(1, 1);
            if (score_qualifies() != 0)
                return 2;
            show_scores(target);
            // Every pixel of the 320 by 240 screen must keep the background colour; a single glyph
            // pixel gives status 3.
            for (int y = 0; y < 240; ++y) {
                for (int x = 0; x < 320; ++x) {
                    if (fixture::pixel_at(target, x, y) != fixture::kFullScreenColour)
                        return 3;
                }
            }
            return said.empty() ? 0 : 4;
        },
        ChildRights::unprivileged);
    // Write permission comes back before the results are judged, so a failed expectation does not
    // leave the folder locked.
    ASSERT_EQ(0, chmod(dir_.path().c_str(), 0755));
    EXPECT_EQ(0, status) << "1: the table is not empty, 2: a time qualifies, 3: a row is drawn, "
                            "4: a line on standard error";
    EXPECT_FALSE(file_exists("topten"));
}

// FIX(gribbleton-topten-read-safely): a FIFO in the file's place is refused at once (before, the
// read waited for a writer for ever), and a file the player made read-only is still read.
TEST_F(TopTenTest, AFifoIsRefusedWithoutWaitingAndAReadOnlyFileIsRead) {
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // A reader that waited would hang the test rather than fail it.
    ASSERT_EQ(0, mkfifo("topten", 0644));
    testing::internal::CaptureStderr();
    load_scores();  // returns
    EXPECT_EQ("gribbleton: cannot read topten: not a regular file; the table starts empty\n",
              testing::internal::GetCapturedStderr());
    ASSERT_EQ(0, unlink("topten"));

    ScoreEntry table[kScoreEntries] = {};
    table[0] = entry("READONLY", 1000, 3);
    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(table, bytes);
    // The length is passed explicitly because the record bytes contain zeros, which would end a
    // plain C string early.
    write_file("topten", std::string(reinterpret_cast<char*>(bytes), kScoreFileSize));
    // With no write bit set, the load succeeds only if reading does not ask for write access.
    ASSERT_EQ(0, chmod("topten", 0444));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_STREQ("READONLY", score_table[0].name);
}

TEST_F(TopTenTest, AFileOfAnotherSizeIsNamedInOneLine) {
    // 57 bytes are two whole records of 20 and 17 bytes of a third; the defaults are then laid
    // over what was read.
    write_file("topten", std::string(57, '\0'));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ("gribbleton: topten holds 57 of its 200 bytes; the table starts from its defaults\n",
              testing::internal::GetCapturedStderr());
    EXPECT_STREQ("KORVALDEN", score_table[0].name);
    write_file("topten", std::string(260, '\0'));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ("gribbleton: topten holds 260 bytes, not 200; the bytes past them are not read\n",
              testing::internal::GetCapturedStderr());
    // An exact 200 bytes draws no message, even when all are zero: the size alone is judged here.
    write_file("topten", std::string(200, '\0'));
    testing::internal::CaptureStderr();
    load_scores();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(TopTenTest, PartialFileKeepsTheBytesTheDefaultsDoNotCover) {
    std::string partial(50, '\0');
    // Twelve letters fill the name field of entry 0 to its end. The default "KORVALDEN" and its
    // terminator cover bytes 0 to 9, so byte 10 still holds the 'K' read from the file.
    std::memcpy(&partial[0], "ABCDEFGHIJKL", 12);
    partial[20 + 5] = 'Q';  // name byte 5 of entry 1
    write_file("topten", partial);
    load_scores();
    EXPECT_STREQ("KORVALDEN", score_table[0].name);
    EXPECT_EQ('K', score_table[0].name[10]);  // after the default's terminator, as read
    // The default for an unused entry writes only the first name byte here, which is why the 'Q'
    // at byte 5 survives.
    EXPECT_EQ('\0', score_table[1].name[0]);
    EXPECT_EQ('Q', score_table[1].name[5]);
}

TEST_F(TopTenTest, SaveWrites200SortedBytesAndDropsTheFormerLast) {
    load_scores();
    score_table[1] = entry("B", 2000000, 2);
    score_table[2] = entry("C", 3000000, 3);
    // LAST has a smaller time than the unused entries 3 to 8, yet it is the one lost. The save
    // gives up slot 9 by position, not the entry with the largest time.
    score_table[9] = entry("LAST", 9000000, 9);
    std::strcpy(current_entry.name, "NEW");
    // 2500000 falls between B at 2000000 and C at 3000000, so the new entry must land at index 2
    // and push C to 3.
    set_score_entry(2500000, 7);
    save_scores();

    const auto bytes = read_bytes("topten");
    ASSERT_EQ(200u, bytes.size());
    ScoreEntry read[kScoreEntries];
    scores_from_bytes(bytes.data(), read);
    EXPECT_STREQ("KORVALDEN", read[0].name);
    EXPECT_STREQ("B", read[1].name);
    EXPECT_STREQ("NEW", read[2].name);
    EXPECT_EQ(2500000u, read[2].time);
    EXPECT_EQ(7, read[2].frogs_used);
    EXPECT_STREQ("C", read[3].name);
    for (const ScoreEntry& e : read)
        EXPECT_STRNE("LAST", e.name);
    for (int i = 1; i < kScoreEntries; ++i)
        EXPECT_LE(read[i - 1].time, read[i].time);
}

TEST_F(TopTenTest, FileIsLittleEndianTwentyByteRecords) {
    ScoreEntry table[kScoreEntries] = {};
    // Each byte of the numbers differs, so a swapped order would show: 0x01020304 is stored as 4,
    // 3, 2, 1 at offset 12, the frogs as 6, 5 at 16 and the spare as 8, 7 at 18.
    table[0] = entry("AB", 0x01020304u, 0x0506);
    table[0].spare = 0x0708;
    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(table, bytes);
    const unsigned char expected[20] = {'A', 'B', 0, 0, 0, 0, 0, 0, 0, 0,
                                        0,   0,   4, 3, 2, 1, 6, 5, 8, 7};
    EXPECT_EQ(0, std::memcmp(bytes, expected, 20));
}

TEST_F(TopTenTest, EqualTimesKeepTheOlderEntryFirst) {
    load_scores();
    // The default entry at 1922000 sinks below both entries of 5000, so OLD moves from index 1 to
    // 0 and NEW follows it.
    score_table[1] = entry("OLD", 5000, 4);
    std::strcpy(current_entry.name, "NEW");
    set_score_entry(5000, 4);
    save_scores();
    EXPECT_STREQ("OLD", score_table[0].name);
    EXPECT_STREQ("NEW", score_table[1].name);
}

// The table is its 200 bytes: a save writes them whole, and a longer file's tail goes with the old
// file (it was never part of the table).
TEST_F(TopTenTest, SaveWritesTheTableWholeAndKeepsTheSpareBytes) {
    std::string long_file(260, 'z');
    for (int i = 0; i < 10; ++i) {
        long_file[20 * i + 16] = 1;  // frogs used 1
        long_file[20 * i + 17] = 0;
        // All four time bytes are equal, so byte order does not matter: entry 0 gets 0x10101010
        // and entry 9 gets 0x19191919, already ascending.
        std::memset(&long_file[20 * i + 12], 0x10 + i, 4);  // times in order
    }
    write_file("topten", long_file);
    // The load reports the 260 bytes; capturing keeps that line out of the test output.
    testing::internal::CaptureStderr();
    load_scores();
    std::strcpy(current_entry.name, "A");
    // Time 1 is below every time in the file, so the new entry takes record 0 and the checks can
    // look at fixed offsets.
    set_score_entry(1, 1);
    save_scores();
    testing::internal::GetCapturedStderr();
    const auto bytes = read_bytes("topten");
    ASSERT_EQ(200u, bytes.size());
    EXPECT_FALSE(file_exists("topten.new"));
    EXPECT_EQ('A', bytes[0]);
    EXPECT_EQ('\0', bytes[1]);
    EXPECT_EQ('z', bytes[2]);   // bytes after the terminator stay as they were in memory
    EXPECT_EQ('z', bytes[18]);  // the spare bytes travel with their record
    EXPECT_EQ('z', bytes[20 + 18]);
}

// FIX(gribbleton-topten-replace): a save that cannot write everything leaves the old table and
// says so in one line (before, a full card left a cut or empty "topten" without a word).
TEST_F(TopTenTest, ASaveThatCannotWriteEverythingKeepsTheOldTableAndSaysSo) {
    load_scores();
    std::strcpy(current_entry.name, "FIRST");
    set_score_entry(1000, 2);
    save_scores();
    const auto old_table = read_bytes("topten");
    ASSERT_EQ(200u, old_table.size());
    // The size limit and the ignored signal apply to a whole process, so a child takes them and
    // later tests can still write files.
    const int status = run_in_child([] {
        const rlimit limit{100, 100};  // fewer bytes than a table
        setrlimit(RLIMIT_FSIZE, &limit);
        // Going over the limit raises SIGXFSZ, which by default kills the process. When it is
        // ignored, the write fails with an error that the save can handle.
        signal(SIGXFSZ, SIG_IGN);
        std::strcpy(current_entry.name, "SECOND");
        set_score_entry(500, 1);
        save_scores();
        return 0;
    });
    EXPECT_EQ(0, status);
    EXPECT_EQ(old_table, read_bytes("topten"));
    EXPECT_FALSE(file_exists("topten.new"));
}

TEST_F(TopTenTest, AFailedSaveIsNamedInOneLineAndLeavesWhatIsThere) {
    load_scores();
    ASSERT_EQ(0, unlink("topten"));
    // A file cannot be renamed over a directory, so the save must fail and the directory must
    // remain.
    ASSERT_EQ(0, mkdir("topten", 0755));
    testing::internal::CaptureStderr();
    std::strcpy(current_entry.name, "NEW");
    set_score_entry(1000, 2);
    save_scores();
    EXPECT_EQ("gribbleton: cannot save topten: Is a directory\n",
              testing::internal::GetCapturedStderr());
    struct stat info {};
    ASSERT_EQ(0, stat("topten", &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_STREQ("NEW", score_table[0].name);  // the table in memory holds the entry
}

TEST(ScoreLine, FormatsNameTimeAndFrogs) {
    char line[27];
    // The name is padded to 12 columns, then come the 8 of the time and two blanks before the
    // frogs. Read as milliseconds, 1922000 would be 00:32:02, so the time counts in another unit.
    format_score_line(entry("KORVALDEN", 1922000, 13), line, sizeof line);
    EXPECT_STREQ("KORVALDEN   00:29:39  13", line);
}

TEST(ScoreLine, NameWithoutTerminatorIsReadNoFurtherThanItsField) {
    ScoreEntry damaged{};
    // All 12 bytes are letters, so only the field's size can stop the reading.
    std::memset(damaged.name, 'W', sizeof damaged.name);
    damaged.time = 0x41414141;  // would read as "AAAA" after the name
    damaged.frogs_used = 1;
    char line[27];
    format_score_line(damaged, line, sizeof line);
    EXPECT_EQ("WWWWWWWWWWWW", std::string(line).substr(0, 12));
    EXPECT_EQ(std::string::npos, std::string(line).find('A'));
    EXPECT_LE(std::strlen(line), 26u);
}

TEST(ScoreLine, LongFrogCountIsCutToTheBuffer) {
    char line[26];
    // Name, time and blanks take 22 of the 25 usable characters, which leaves room for three
    // digits: 65535 shows as 655.
    format_score_line(entry("ABCDEFGHIJ", 0, 65535), line, sizeof line);
    EXPECT_EQ(25u, std::strlen(line));
    EXPECT_STREQ("ABCDEFGHIJ  00:00:00  655", line);
}

// The wheel is a ring of the blank and A to Z. A character outside it, such as '5' or 'a', acts
// like the blank: up gives 'A' and down gives 'Z'.
TEST(NameEntry, LetterWheel) {
    struct Case {
        char before;
        NameEdit edit;
        char after;
    } cases[] = {
        {' ', NameEdit::letter_up, 'A'},   {'A', NameEdit::letter_up, 'B'},
        {'Y', NameEdit::letter_up, 'Z'},   {'Z', NameEdit::letter_up, ' '},
        {'5', NameEdit::letter_up, 'A'},   {' ', NameEdit::letter_down, 'Z'},
        {'Z', NameEdit::letter_down, 'Y'}, {'B', NameEdit::letter_down, 'A'},
        {'A', NameEdit::letter_down, ' '}, {'a', NameEdit::letter_down, 'Z'},
    };
    for (const Case& c : cases) {
        // The reset puts the cursor on the first character, the one each case sets and checks.
        current_entry_reset();
        current_entry.name[0] = c.before;
        name_entry_edit(c.edit);
        EXPECT_EQ(c.after, current_entry.name[0]) << c.before;
    }
}

TEST(NameEntry, CursorStaysInTheTenCharactersAndBlanksWhereItLands) {
    current_entry_reset();
    name_entry_edit(NameEdit::cursor_left);
    EXPECT_EQ(0, name_cursor);
    std::memcpy(current_entry.name, "ABCDEFGHIJ", 10);
    // Nine steps reach the last position and the other three must stay there. Positions 1 to 9 are
    // blanked on landing, while 'A' stays because the cursor only leaves it.
    for (int i = 0; i < 12; ++i)
        name_entry_edit(NameEdit::cursor_right);
    EXPECT_EQ(9, name_cursor);
    EXPECT_STREQ("A         ", current_entry.name);
    EXPECT_EQ('\0', current_entry.name[10]);
    current_entry.name[9] = 'Q';
    current_entry.name[8] = 'P';
    // Moving from 9 to 8 blanks the 'P' it lands on and keeps the 'Q' it leaves.
    name_entry_edit(NameEdit::cursor_left);
    EXPECT_EQ(8, name_cursor);
    EXPECT_STREQ("A        Q", current_entry.name);
}

TEST_F(TopTenTest, EnterNameTakesOneEventPerFrameAndSavesOnB) {
    load_game();
    load_scores();
    set_score_entry(1000, 2);
    EXPECT_EQ(0, enter_name(surface()));  // no event: only draws
    // Both presses are queued before a single call, so seeing 'A' and then 'B' proves that one
    // call takes one event.
    push_pad_button(kPadUp);              // up: ' ' -> 'A'
    push_pad_button(kPadUp);              // up: 'A' -> 'B'
    EXPECT_EQ(0, enter_name(surface()));
    EXPECT_EQ('A', current_entry.name[0]);
    EXPECT_EQ(0, enter_name(surface()));
    EXPECT_EQ('B', current_entry.name[0]);
    // Right moves to the second, blank character, and down turns that blank into 'Z'; each needs
    // its own call.
    push_key_press(SDLK_RIGHT);
    push_key_press(SDLK_DOWN);
    enter_name(surface());
    enter_name(surface());
    EXPECT_STREQ("BZ", current_entry.name);
    push_pad_button(kPadB);
    // The return value 1 tells the caller that the entry is finished and saved. Time 1000 beats
    // the default 1922000, so the name stands in row 0.
    EXPECT_EQ(1, enter_name(surface()));
    EXPECT_STREQ("BZ", score_table[0].name);
    EXPECT_EQ(200u, read_bytes("topten").size());
}

TEST_F(TopTenTest, EnterNameSavesOnTheBKey) {
    load_game();
    load_scores();
    set_score_entry(1000, 2);
    push_key_press(SDLK_b);
    EXPECT_EQ(1, enter_name(surface()));
    EXPECT_EQ(200u, read_bytes("topten").size());
}

TEST_F(TopTenTest, ShowScoresLeavesEmptyEntriesRowsEmpty) {
    load_game();
    load_scores();
    score_table[2] = entry("C", 5000, 3);  // rows 0 and 2 shown, row 1 empty
    // Rows are 18 pixels apart, and each probe lies 2 right of and 8 below a glyph's corner: y 40,
    // 58 and 76. The glyph colour names the letter: 'K' and 'C' are 8 letters apart, as are the
    // offsets 20 and 12.
    show_scores(surface());
    // Glyph 'K' of row 0 at x 37, y 32; row 1 (y 50) empty; 'C' of row 2 at y 68.
    EXPECT_EQ(fixture::kGlyphColourBase + 20, fixture::pixel_at(surface(), 39, 40));
    EXPECT_EQ(fixture::kFullScreenColour, fixture::pixel_at(surface(), 39, 58));
    EXPECT_EQ(fixture::kGlyphColourBase + 12, fixture::pixel_at(surface(), 39, 76));
}

TEST_F(TopTenTest, AnimationTicksEvery400FramesAndFollowsItsSequences) {
    load_game();
    for (int frame = 0; frame < 20; ++frame) {
        topten_pictures_draw(surface());
        // A sequence value of 5 or more means that no picture is drawn in that frame.
        const bool b_drawn = kTopTenSequenceB[frame] < 5;
        EXPECT_EQ(b_drawn, fixture::pixel_at(surface(), 175, 16) == fixture::kToptenFramesColour)
            << frame;
        // Clearing after each draw keeps an earlier picture from passing for one drawn in the next
        // frame.
        SDL_FillRect(surface(), nullptr, 0);
    }
    // The frame counter wraps at the start of the next draw, not at the end of the 20th, so it
    // still reads 20 and no cycle is counted.
    EXPECT_EQ(20, topten_frame);
    EXPECT_EQ(0, topten_cycles);
    for (int frame = 20; frame < 400; ++frame)
        topten_pictures_draw(surface());
    // Wraps come at draws 21, 41 and so on up to 381, which makes 19 in 400 draws; draw 401 brings
    // the 20th.
    EXPECT_EQ(19, topten_cycles);
    topten_pictures_draw(surface());
    EXPECT_EQ(0, topten_cycles);  // the 20th cycle sounds the tick and starts again
    EXPECT_EQ(1, topten_frame);
}

// The worst "topten" files (names without their terminator, the largest times and counts).
struct WorstToptenFile {
    WorstTableFile kind;
    std::string said;
    uint32_t first_time;  // entry 0's time after the reading
};

// GoogleTest finds this by argument lookup, so it must share the struct's namespace. Failures then
// show the description instead of raw bytes.
void PrintTo(const WorstToptenFile& c, std::ostream* os) {
    *os << describe(c.kind);
}

class TopTenWorstFile : public TopTenTest, public testing::WithParamInterface<WorstToptenFile> {};

TEST_P(TopTenWorstFile, ReadsWithinItsBound) {
    const WorstToptenFile& c = GetParam();
    write_worst_table_file(c.kind, "topten", kScoreFileSize);
    testing::internal::CaptureStderr();
    // Only the load runs inside the measurement, so writing the file and capturing the output do
    // not count towards the peak.
    const size_t peak = allocation_peak(load_scores);
    EXPECT_EQ(c.said, testing::internal::GetCapturedStderr());
    EXPECT_EQ(c.first_time, score_table[0].time);
    for (int i = 0; i < kScoreEntries; ++i) {
        char line[27];
        // Every entry is formatted, since a name without a terminator or a huge count does its
        // harm in the line, not in the load.
        format_score_line(score_table[i], line, sizeof line);
        EXPECT_GE(26u, std::strlen(line));
    }
    expect_table_reader_peak(peak);
}

// 4294967297 is 2 to the power 32 plus 1; cut to 32 bits it would read as 1, and the file would
// pass for a short one. The file of 199 bytes gets the defaults, hence 1922000 in entry 0, while
// the other two keep the all-ones time they hold.
const WorstToptenFile worst_topten_files[] = {
    {WorstTableFile::every_byte_ff, "", 4294967295u},
    {WorstTableFile::sparse_past_4_gib,
     "gribbleton: topten holds 4294967297 bytes, not 200; the bytes past them are not read\n",
     4294967295u},
    {WorstTableFile::one_byte_short,
     "gribbleton: topten holds 199 of its 200 bytes; the table starts from its defaults\n",
     1922000u},
};

INSTANTIATE_TEST_SUITE_P(Cases, TopTenWorstFile, testing::ValuesIn(worst_topten_files));

}  // namespace
