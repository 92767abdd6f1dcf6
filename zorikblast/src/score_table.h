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

// Writes the five records of `winners` to "scores.dat"; when the file cannot be written it
// writes nothing and says nothing.
void StoreHS();

// Reads "scores.dat" into `winners` and sets `highscore` to the first record's score. A missing
// file, or one shorter than five whole records, gives the default rows, highscore 100000, and
// a new "scores.dat" holding them.
void RestoreHS();

// For sorting with qsort: the second record's score minus the first's, so higher scores come
// first.
int compare(const void* a, const void* b);
