// The table of ten best scores, its file "scores.dat" and the high-score screen.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kNameSize = 16;  // a name of at most 15 characters and its NUL padding
constexpr int kScoreCount = 10;
constexpr std::size_t kScoreEntryFileSize = 20;
constexpr std::size_t kScoreFileSize = kScoreCount * kScoreEntryFileSize;  // 200 bytes
constexpr const char* kScoreFileName = "scores.dat";

struct ScoreEntry {
    char name[kNameSize];
    int32_t score;
};

// Best first; all zero until load_scores.
extern ScoreEntry high_scores[kScoreCount];

// Reads up to 200 bytes of "scores.dat" into the table; what is not read stays 0. A missing file
// is a first run; a file that is not 200 bytes, cannot be read or is no file at all is named in
// one line on standard error, and read as far as it goes.
void load_scores();
// Replaces "scores.dat" whole with the table's 200 bytes (through a temporary file beside it,
// flushed to storage before it is renamed over the old one), so the file holds the old table or
// the new one whatever happens meanwhile. A failed save says so in one line on standard error.
void save_scores();
// Draws the high-score screen.
void show_scores();

// The file's image of the table: per entry 16 name bytes and the score, signed 32-bit
// little-endian.
void scores_to_bytes(const ScoreEntry (&table)[kScoreCount], uint8_t (&bytes)[kScoreFileSize]);
void scores_from_bytes(const uint8_t (&bytes)[kScoreFileSize], ScoreEntry (&table)[kScoreCount]);

// A name field as text: at most its 16 bytes, even when a foreign file put no NUL in them.
// `text` receives the name and a NUL.
void name_to_text(const char (&name)[kNameSize], char (&text)[kNameSize + 1]);
