#include "score_table.h"

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/read_table_file.h"
#include "platform/replace_file.h"

std::array<Winner, kWinnerCount> winners{};
int32_t highscore = 0;

namespace {

constexpr int32_t kDefaultHighscore = 100000;

struct DefaultRow {
    const char* initials;
    int32_t score;
    int32_t world;
};

constexpr DefaultRow kDefaultRows[kWinnerCount] = {
    {"KUV", 100000, 14}, {"TEZ", 80000, 12}, {"WOL", 60000, 11},
    {"PEB", 40000, 9},   {"YOG", 20000, 8},
};

}  // namespace

void StoreHS() {
    uint8_t bytes[kScoreFileBytes];
    for (int i = 0; i < kWinnerCount; ++i) {
        uint8_t* record = bytes + i * kWinnerRecordBytes;
        std::memcpy(record, winners[i].initials, 4);
        write_i32_le(record + 4, winners[i].score);
        write_i32_le(record + 8, winners[i].world);
        write_i32_le(record + 12, winners[i].spare);
    }
    // FIX(zorikblast-score-file-replace): replaced whole, or left as it was and the failure named.
    const ReplaceFileResult saved = replace_file(kScoreFileName, bytes, kScoreFileBytes);
    if (!saved.ok())
        std::fprintf(stderr, "zorikblast: cannot save %s: %s\n", kScoreFileName, saved.reason());
}

void RestoreHS() {
    uint8_t bytes[kScoreFileBytes];
    // FIX(zorikblast-score-file-read-safely): guards against a FIFO in the file's place holding
    // the game up, and a file that is no table being replaced without a word.
    const TableFileRead read = read_table_file(kScoreFileName, bytes, kScoreFileBytes);
    // FIX(zorikblast-short-score-file): guards against part of a short file's last record
    // staying in the table: the records are read aside and taken only when all five came.
    if (read.outcome == TableFileRead::Outcome::read &&
        read.got == static_cast<std::size_t>(kScoreFileBytes)) {
        for (int i = 0; i < kWinnerCount; ++i) {
            const uint8_t* record = bytes + i * kWinnerRecordBytes;
            std::memcpy(winners[i].initials, record, 4);
            winners[i].score = read_i32_le(record + 4);
            winners[i].world = read_i32_le(record + 8);
            winners[i].spare = read_i32_le(record + 12);
        }
        highscore = winners[0].score;
        return;
    }
    // FIX(zorikblast-score-file-named): a file that is no table is named before it is replaced.
    if (read.outcome == TableFileRead::Outcome::read) {
        std::fprintf(stderr,
                     "zorikblast: %s holds %lld of its %d bytes; the default table replaces it\n",
                     kScoreFileName, read.size, kScoreFileBytes);
    } else if (read.outcome != TableFileRead::Outcome::missing) {
        std::fprintf(stderr, "zorikblast: cannot read %s: %s; the table starts with its defaults\n",
                     kScoreFileName, read.reason());
    }
    for (int i = 0; i < kWinnerCount; ++i) {
        std::memcpy(winners[i].initials, kDefaultRows[i].initials, 4);
        winners[i].score = kDefaultRows[i].score;
        winners[i].world = kDefaultRows[i].world;
    }
    for (int i = 0; i < kWinnerCount - 1; ++i)
        winners[i].spare = 0;
    highscore = kDefaultHighscore;
    StoreHS();
}

int compare(const void* a, const void* b) {
    // FIX(zorikblast-compare-overflow): guards against b - a overflowing for scores far apart:
    // the difference is taken in 64 bits and held within the range of an int.
    const int64_t difference = static_cast<int64_t>(static_cast<const Winner*>(b)->score) -
                               static_cast<const Winner*>(a)->score;
    if (difference > INT_MAX)
        return INT_MAX;
    if (difference < INT_MIN)
        return INT_MIN;
    return static_cast<int>(difference);
}
