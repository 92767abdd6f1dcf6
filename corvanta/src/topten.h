// The top ten: ten entries, best score first, kept in the 160-byte file "topten" in the working
// directory (ten records of 16 bytes: a 10-byte name, then score, kills and frames as signed
// 16-bit little-endian numbers).
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>

constexpr int kScoreEntries = 10;
constexpr int kScoreNameSize = 10;
constexpr int kScoreRecordSize = 16;
constexpr int kScoreFileSize = kScoreEntries * kScoreRecordSize;  // 160 bytes
// A play enters the table only above this score.
constexpr int16_t kQualifyingScore = 100;

struct ScoreEntry {
    char name[kScoreNameSize];  // capitals and blanks, NUL-terminated, at most 9 characters
    int16_t score;              // after the deduction at game over; 0 marks an empty entry
    int16_t kills;
    int16_t frames;  // frame_counter at game over
};

extern ScoreEntry score_table[kScoreEntries];
// The play that just ended; its name keeps what the player typed for later plays of the run.
extern ScoreEntry current_entry;
// The character of current_entry's name being edited, 0 to 8.
extern int16_t name_cursor;

// The file's bytes and back.
void scores_to_bytes(const ScoreEntry table[kScoreEntries], unsigned char out[kScoreFileSize]);
void scores_from_bytes(const unsigned char* bytes, ScoreEntry table[kScoreEntries]);
// The table of a file read short: first name byte, score and kills of every entry cleared (the
// other bytes stay as read), and entry 0 "VESKO" with 74 points, 13 kills and 1134 frames.
void scores_set_defaults(ScoreEntry table[kScoreEntries]);

// Reads "topten" (creating it empty when missing; a read-only file is read read-only). A missing
// file that cannot be made leaves the table empty, without a word.
void load_scores();
// Negative when `a` scored higher, positive when `b` did, 0 on equal scores.
int compare_scores(const ScoreEntry& a, const ScoreEntry& b);
// Puts the play into entry 9, sorts the table (equal scores keep their order) and writes the
// file whole by replacing it. Returns false when the file could not be written, after one line on
// standard error for the first such save of the run.
bool save_scores();
// Fills current_entry from the play and takes the deduction from score: a quarter of the kills,
// or 1 when there were none.
void set_score_entry();
// 1 when the play's score (after the deduction) enters the table.
int score_qualifies();
// A line of the table, "%-9s %3d %3d %4d": name, kills, score, frames.
void format_score_line(const ScoreEntry& entry, char* out, size_t size);

// The top-ten screen: "bmp/frame.bmp" with a line for each entry that is not empty; flipped.
void show_scores(SDL_Surface* target);

// Puts current_entry and name_cursor back to the start of a run (the name a single blank), and
// the next failed save is named again.
void current_entry_reset();
