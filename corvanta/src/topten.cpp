#include "topten.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "font.h"
#include "framework/topten_file.h"
#include "game_state.h"
#include "picture_variants.h"
#include "platform/display.h"
#include "platform/little_endian.h"
#include "platform/replace_file.h"
#include "wrap16.h"

namespace {

const char kScoreFile[] = "topten";
constexpr mode_t kScoreFileMode = 0660;
constexpr int16_t kTableX = 54;
constexpr int16_t kTableY = 47;
constexpr int16_t kTableRowStep = 15;

// Whether a failed save has been named in this run.
bool save_failure_named = false;

}  // namespace

ScoreEntry score_table[kScoreEntries];
ScoreEntry current_entry = {" ", 0, 0, 0};
int16_t name_cursor = 0;

void scores_to_bytes(const ScoreEntry table[kScoreEntries], unsigned char out[kScoreFileSize]) {
    for (int i = 0; i < kScoreEntries; ++i) {
        unsigned char* record = out + kScoreRecordSize * i;
        std::memcpy(record, table[i].name, kScoreNameSize);
        write_i16_le(record + 10, table[i].score);
        write_i16_le(record + 12, table[i].kills);
        write_i16_le(record + 14, table[i].frames);
    }
}

void scores_from_bytes(const unsigned char* bytes, ScoreEntry table[kScoreEntries]) {
    for (int i = 0; i < kScoreEntries; ++i) {
        const unsigned char* record = bytes + kScoreRecordSize * i;
        std::memcpy(table[i].name, record, kScoreNameSize);
        table[i].score = read_i16_le(record + 10);
        table[i].kills = read_i16_le(record + 12);
        table[i].frames = read_i16_le(record + 14);
    }
}

void scores_set_defaults(ScoreEntry table[kScoreEntries]) {
    for (int i = 0; i < kScoreEntries; ++i) {
        table[i].name[0] = '\0';
        table[i].score = 0;
        table[i].kills = 0;
    }
    std::memcpy(table[0].name, "VESKO", sizeof "VESKO");
    table[0].score = 74;
    table[0].kills = 13;
    table[0].frames = 1134;
}

// FIX(corvanta-topten-read-safely): guards against a FIFO in the file's place holding the game up,
// a file not used fully without a word, and defaults where no file can be made: it stays empty.
void load_scores() {
    unsigned char bytes[kScoreFileSize] = {};
    // FIX(corvanta-topten-read-only): guards against a read-only "topten" never being read: it is
    // read as any file is, only the save needs to write it.
    const ToptenRead read =
        read_topten_file("corvanta", kScoreFile, bytes, kScoreFileSize, kScoreFileMode);
    // A read that fails outright, or a missing file that cannot be made, leaves the table as it
    // was: empty, no line is shown.
    if (read == ToptenRead::unreadable)
        return;
    scores_from_bytes(bytes, score_table);
    // KEPT(corvanta-short-topten-default): a file shorter than 160 bytes (a new empty one too)
    // gives the default table, in memory only until the next save; one that cannot be made does
    // not.
    if (read == ToptenRead::short_file)
        scores_set_defaults(score_table);
    // FIX(corvanta-topten-name-terminator): guards against a damaged file's name running past
    // its 10-byte field.
    for (ScoreEntry& entry : score_table)
        entry.name[kScoreNameSize - 1] = '\0';
}

int compare_scores(const ScoreEntry& a, const ScoreEntry& b) {
    if (a.score > b.score)
        return -1;
    return a.score < b.score ? 1 : 0;
}

bool save_scores() {
    ScoreEntry& last = score_table[kScoreEntries - 1];
    // The name up to and with its terminator; the bytes after it stay as they were.
    for (int i = 0; i < kScoreNameSize; ++i) {
        last.name[i] = current_entry.name[i];
        if (current_entry.name[i] == '\0')
            break;
    }
    last.name[kScoreNameSize - 1] = '\0';
    last.score = score;
    last.kills = current_entry.kills;
    last.frames = current_entry.frames;
    // FIX(corvanta-topten-stable-sort): guards against entries of equal score changing places;
    // the new entry stays behind the older ones.
    std::stable_sort(
        score_table, score_table + kScoreEntries,
        [](const ScoreEntry& a, const ScoreEntry& b) { return compare_scores(a, b) < 0; });

    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(score_table, bytes);
    // FIX(corvanta-topten-replace): guards against a short or failed write leaving a cut table: the
    // file is replaced whole, and the first failure of a run is named (later ones repeat it).
    const ReplaceFileResult saved = replace_file(kScoreFile, bytes, kScoreFileSize, kScoreFileMode);
    if (saved.ok())
        return true;
    if (!save_failure_named)
        std::fprintf(stderr, "corvanta: cannot save %s: %s\n", kScoreFile, saved.reason());
    save_failure_named = true;
    return false;
}

void set_score_entry() {
    current_entry.score = score;
    current_entry.kills = kills;
    // KEPT(corvanta-deduction): the deduction is a quarter of the kills (none for 1 to 3), or 1
    // when nothing was eaten.
    if (kills != 0)
        score = wrap16_add(score, -(kills / 4));
    else
        score = wrap16_add(score, -1);
    current_entry.frames = frame_counter;
}

int score_qualifies() {
    return (score > kQualifyingScore && score > score_table[kScoreEntries - 1].score) ? 1 : 0;
}

void format_score_line(const ScoreEntry& entry, char* out, size_t size) {
    const int name_length = static_cast<int>(strnlen(entry.name, kScoreNameSize));
    std::snprintf(out, size, "%-9.*s %3d %3d %4d", name_length, entry.name, entry.kills,
                  entry.score, entry.frames);
}

void show_scores(SDL_Surface* target) {
    set_full_clip(target);
    show_picture(target, "bmp/frame.bmp");
    for (int i = 0; i < kScoreEntries; ++i) {
        if (score_table[i].score == 0)
            continue;  // an empty entry leaves its line blank
        char line[40];
        format_score_line(score_table[i], line, sizeof line);
        draw_text(target, kTableX, static_cast<int16_t>(kTableY + kTableRowStep * i), line, -1,
                  kFontTable);
    }
    display_show_still(target);
}

void current_entry_reset() {
    std::memset(&current_entry, 0, sizeof current_entry);
    current_entry.name[0] = ' ';
    name_cursor = 0;
    save_failure_named = false;
}
