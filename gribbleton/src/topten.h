// The ten fastest won games in the file "topten": the table, its screen and the name entry.
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>

#include "framework/name_edit.h"

constexpr int kScoreEntries = 10;
constexpr int kScoreNameSize = 12;
constexpr int kScoreRecordSize = 20;
constexpr int kScoreFileSize = kScoreEntries * kScoreRecordSize;  // 200 bytes
constexpr int16_t kNameLength = 10;                               // characters 0..9 of a name

struct ScoreEntry {
    char name[kScoreNameSize];  // NUL-terminated when the game wrote it
    uint32_t time;              // milliseconds from start-up to the win of level 8
    uint16_t frogs_used;        // 0 marks an empty entry
    uint16_t spare;             // not set by the game; carried along with its record
};

extern ScoreEntry score_table[kScoreEntries];
extern ScoreEntry current_entry;
extern int16_t name_cursor;

// The file's bytes: ten records of 20 bytes, little-endian.
void scores_to_bytes(const ScoreEntry table[kScoreEntries], unsigned char out[kScoreFileSize]);
void scores_from_bytes(const unsigned char* bytes, ScoreEntry table[kScoreEntries]);
// Fills the table with the default entries, leaving the name bytes they do not cover as they were.
void scores_set_defaults(ScoreEntry table[kScoreEntries]);

// Reads "topten" (made empty when missing). A file cut short gives the default table, a longer one
// is read for its first 200 bytes, and either is named in one line; something that is no file, or
// a file that cannot be read, leaves the table empty with one line, and a missing file that cannot
// be made leaves it empty without a word (no time qualifies, so no save follows).
void load_scores();
int score_qualifies();
int compare_scores(const ScoreEntry& a, const ScoreEntry& b);
// Puts current_entry into the table and replaces "topten" whole with its 200 bytes; a save that
// fails leaves the file as it was and says so in one line.
void save_scores();
void set_score_entry(uint32_t time, uint16_t frogs_used);
// Puts current_entry and name_cursor back to their start (a single space as the name).
void current_entry_reset();

// The table's time text "%02lu:%02lu:%02lu" (the play clock without its last field).
void format_score_time(uint32_t time, char* out, size_t size);
// A row of the table or of the name entry: "%-10s  %02lu:%02lu:%02lu  %d", cut to size - 1
// characters. The name is read no further than its 12 bytes, terminated or not.
void format_score_line(const ScoreEntry& entry, char* out, size_t size);

void show_scores(SDL_Surface* target);
int enter_name(SDL_Surface* target);
// The edits of the name entry on the character at name_cursor, shared by the pad and the keys.
void name_entry_edit(NameEdit edit);
