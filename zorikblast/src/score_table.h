// The table of the five best results and its file "scores.dat" in the working directory. The
// game carries these routines but never calls them: it neither reads nor writes the file.
#pragma once

// KEPT(zorikblast-score-table-uncalled): nothing in the game calls StoreHS, RestoreHS or compare;
// a game never creates "scores.dat".

#include <array>
#include <cstdint>

struct Winner {
    char initials[4];  // three letters and a NUL
    int32_t score;
    int32_t world;  // the world reached
    int32_t spare;  // read by nothing
};

constexpr int kWinnerCount = 5;
constexpr int kWinnerRecordBytes = 16;  // in the file: initials, then three little-endian ints
constexpr int kScoreFileBytes = kWinnerCount * kWinnerRecordBytes;
constexpr const char* kScoreFileName = "scores.dat";

extern std::array<Winner, kWinnerCount> winners;
extern int32_t highscore;

// Replaces "scores.dat" whole with the five records of `winners` (platform/replace_file.h); when
// the file cannot be written it is left as it was and one line says so.
void StoreHS();

// Reads "scores.dat" into `winners` and sets `highscore` to the first record's score. A missing
// file, one shorter than five whole records, or something in its place that cannot be read gives
// the default rows, highscore 100000, and a new "scores.dat" holding them; all but a missing file
// are named in one line.
void RestoreHS();

// For sorting with qsort: the second record's score minus the first's, so higher scores come
// first.
int compare(const void* a, const void* b);
