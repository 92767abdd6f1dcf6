#include "topten.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "font.h"
#include "framework/pictures.h"
#include "framework/sound_table.h"
#include "framework/topten_file.h"
#include "input.h"
#include "music.h"
#include "platform/display.h"
#include "platform/little_endian.h"
#include "platform/pad_buttons.h"
#include "platform/replace_file.h"

namespace {

constexpr const char* kScoreFile = "topten";

// The file is made for its owner and group.
constexpr mode_t kScoreFileMode = 0660;

}  // namespace

ScoreEntry score_table[kScoreEntries];
ScoreEntry current_entry = {" ", 0, 0, 0};
int16_t name_cursor = 0;

void scores_to_bytes(const ScoreEntry table[kScoreEntries], unsigned char out[kScoreFileSize]) {
    for (int i = 0; i < kScoreEntries; ++i) {
        unsigned char* record = out + kScoreRecordSize * i;
        std::memcpy(record, table[i].name, kScoreNameSize);
        write_u32_le(record + 12, table[i].time);
        write_u16_le(record + 16, table[i].frogs_used);
        write_u16_le(record + 18, table[i].spare);
    }
}

void scores_from_bytes(const unsigned char* bytes, ScoreEntry table[kScoreEntries]) {
    for (int i = 0; i < kScoreEntries; ++i) {
        const unsigned char* record = bytes + kScoreRecordSize * i;
        std::memcpy(table[i].name, record, kScoreNameSize);
        table[i].time = read_u32_le(record + 12);
        table[i].frogs_used = read_u16_le(record + 16);
        table[i].spare = read_u16_le(record + 18);
    }
}

void scores_set_defaults(ScoreEntry table[kScoreEntries]) {
    std::memcpy(table[0].name, "KORVALDEN", sizeof "KORVALDEN");
    table[0].time = 1922000;
    table[0].frogs_used = 13;
    for (int i = 1; i < kScoreEntries; ++i) {
        table[i].name[0] = '\0';
        table[i].time = 4294967295u;
        table[i].frogs_used = 0;
    }
}

// FIX(gribbleton-topten-read-safely): guards against a FIFO holding the game up, a read-only file
// never read, a file not used fully without a word, and defaults where no file can be made.
void load_scores() {
    unsigned char bytes[kScoreFileSize] = {};
    const ToptenRead read =
        read_topten_file("gribbleton", kScoreFile, bytes, kScoreFileSize, kScoreFileMode);
    if (read == ToptenRead::unreadable)
        return;  // the table stays zero: nothing is shown and no time qualifies
    scores_from_bytes(bytes, score_table);
    // A short file: the defaults, in memory only; the bytes they do not cover stay as read.
    if (read == ToptenRead::short_file)
        scores_set_defaults(score_table);
}

int score_qualifies() {
    return current_entry.time < score_table[kScoreEntries - 1].time ? 1 : 0;
}

int compare_scores(const ScoreEntry& a, const ScoreEntry& b) {
    if (a.time < b.time)
        return -1;
    return a.time > b.time ? 1 : 0;
}

void save_scores() {
    ScoreEntry& last = score_table[kScoreEntries - 1];
    // The name up to and with its terminator; the bytes after it stay as they were.
    for (int i = 0; i < kScoreNameSize; ++i) {
        last.name[i] = current_entry.name[i];
        if (current_entry.name[i] == '\0')
            break;
    }
    last.time = current_entry.time;
    last.frogs_used = current_entry.frogs_used;
    // Stable: the new entry stays behind older entries of the same time.
    std::stable_sort(
        score_table, score_table + kScoreEntries,
        [](const ScoreEntry& a, const ScoreEntry& b) { return compare_scores(a, b) < 0; });
    unsigned char bytes[kScoreFileSize];
    scores_to_bytes(score_table, bytes);
    // FIX(gribbleton-topten-replace): guards against a save cut short (a full card, a kill, a
    // dying battery) leaving an empty or half-written table, and against a save lost without a
    // word: the file is replaced whole, or left as it was and the failure named. The table in
    // memory stays sorted either way.
    const ReplaceFileResult saved = replace_file(kScoreFile, bytes, kScoreFileSize, kScoreFileMode);
    if (!saved.ok())
        std::fprintf(stderr, "gribbleton: cannot save %s: %s\n", kScoreFile, saved.reason());
}

void set_score_entry(uint32_t time, uint16_t frogs_used) {
    current_entry.time = time;
    current_entry.frogs_used = frogs_used;
}

void current_entry_reset() {
    std::memset(&current_entry, 0, sizeof current_entry);
    current_entry.name[0] = ' ';
    name_cursor = 0;
}

void format_score_time(uint32_t time, char* out, size_t size) {
    std::snprintf(out, size, "%02lu:%02lu:%02lu", static_cast<unsigned long>((time / 3888000) % 60),
                  static_cast<unsigned long>((time / 64800) % 60),
                  static_cast<unsigned long>((time / 1080) % 60));
}

void format_score_line(const ScoreEntry& entry, char* out, size_t size) {
    // FIX(gribbleton-score-name-bounds): guards against a name without its terminator (a damaged
    // file), read no further than its 12 bytes; a line longer than the buffer is cut.
    const int name_length = static_cast<int>(strnlen(entry.name, kScoreNameSize));
    std::snprintf(out, size, "%-10.*s  %02lu:%02lu:%02lu  %d", name_length, entry.name,
                  static_cast<unsigned long>((entry.time / 3888000) % 60),
                  static_cast<unsigned long>((entry.time / 64800) % 60),
                  static_cast<unsigned long>((entry.time / 1080) % 60),
                  static_cast<int>(entry.frogs_used));
}

void show_scores(SDL_Surface* target) {
    SDL_SetClipRect(target, nullptr);
    show_bmp(target, "bmp/frame.bmp", 1);
    for (int i = 0; i < kScoreEntries; ++i) {
        if (score_table[i].frogs_used == 0)
            continue;  // an empty entry leaves its row empty
        char line[27];
        format_score_line(score_table[i], line, sizeof line);
        draw_text(target, 37, static_cast<int16_t>(32 + 18 * i), line, -1);
    }
    display_show_still(target);
}

void name_entry_edit(NameEdit edit) {
    edit_name(edit, current_entry.name, name_cursor, kNameLength - 1);
}

int enter_name(SDL_Surface* target) {
    char line[26];
    format_score_line(current_entry, line, sizeof line);
    draw_text(target, 31, 210, line, name_cursor);

    SDL_Event event;
    if (!SDL_PollEvent(&event))
        return 0;
    if (event.type == SDL_JOYBUTTONDOWN) {
        switch (event.jbutton.button) {
        case kPadUp: name_entry_edit(NameEdit::letter_up); break;
        case kPadDown: name_entry_edit(NameEdit::letter_down); break;
        case kPadLeft: name_entry_edit(NameEdit::cursor_left); break;
        case kPadRight: name_entry_edit(NameEdit::cursor_right); break;
        case kPadB: save_scores(); return 1;
        case kPadL: music_next_track(); break;
        case kPadVolumeUp: sound_volume_step(kVolumeStep); break;
        case kPadVolumeDown: sound_volume_step(-kVolumeStep); break;
        default: break;
        }
    } else if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
        case SDLK_UP: name_entry_edit(NameEdit::letter_up); break;
        case SDLK_DOWN: name_entry_edit(NameEdit::letter_down); break;
        case SDLK_LEFT: name_entry_edit(NameEdit::cursor_left); break;
        case SDLK_RIGHT: name_entry_edit(NameEdit::cursor_right); break;
        case SDLK_b: save_scores(); return 1;
        case SDLK_r: music_next_track(); break;
        case SDLK_F7: sound_volume_step(kVolumeStep); break;
        case SDLK_F6: sound_volume_step(-kVolumeStep); break;
        default: break;
        }
    }
    return 0;
}
