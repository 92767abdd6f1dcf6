// The table of the ten best survival times and its file "quindo/scores.dat": ten records of a
// 20-byte name and a signed 32-bit little-endian time, 240 bytes, best first.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kScoreCount = 10;
constexpr int kNameFieldSize = 20;
constexpr std::size_t kScoreRecordSize = 24;
constexpr std::size_t kScoreFileSize = kScoreCount * kScoreRecordSize;  // 240
constexpr const char* kScoreFile = "quindo/scores.dat";
constexpr const char* kDefaultName = "TALBRENOX";

struct ScoreEntry {
    char name[kNameFieldSize];  // a NUL-terminated text; bytes after the NUL carry no meaning
    int32_t seconds;
};

extern ScoreEntry scores[kScoreCount];

// The file's image of the table.
void scores_to_bytes(const ScoreEntry (&table)[kScoreCount], uint8_t (&bytes)[kScoreFileSize]);
// The first `count` bytes of a file laid over the table: what the file lacks stays as it was.
// A name without a NUL in its 20 bytes is ended at its last byte.
void lay_file_over_scores(const uint8_t* bytes, std::size_t count,
                          ScoreEntry (&table)[kScoreCount]);
// Ten rows of "TALBRENOX" (the rest of each name field zero) with 0 seconds.
void default_scores(ScoreEntry (&table)[kScoreCount]);

// Reads the file into `scores` once at start-up; without a file, or with something in its place
// that cannot be read, the default table. A file of any size but 240 bytes is read as far as it
// goes; it, and anything that cannot be read, is named in one line.
void load_scores();
// Writes the table whole through replace_file: a temporary file in the same folder, flushed to
// storage, then renamed over the old one. Returns false (after one line on standard error) when
// it could not.
bool save_scores();
