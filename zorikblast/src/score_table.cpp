#include "score_table.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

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

void put_int(uint8_t* at, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t get_int(const uint8_t* at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(at[i]) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

void StoreHS() {
    uint8_t bytes[kScoreFileBytes];
    for (int i = 0; i < kWinnerCount; ++i) {
        uint8_t* record = bytes + i * kWinnerRecordBytes;
        std::memcpy(record, winners[i].initials, 4);
        put_int(record + 4, winners[i].score);
        put_int(record + 8, winners[i].world);
        put_int(record + 12, winners[i].spare);
    }
    // FIX(zorikblast-score-file-replace): guards against a table lost to a write cut short: the
    // rows go to a new file that then takes the old one's place.
    const std::string temporary = std::string(kScoreFileName) + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return;
    const bool written = std::fwrite(bytes, kWinnerRecordBytes, kWinnerCount, file) ==
                         static_cast<std::size_t>(kWinnerCount);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), kScoreFileName) != 0)
        std::remove(temporary.c_str());
}

void RestoreHS() {
    std::FILE* file = std::fopen(kScoreFileName, "rb");
    if (file != nullptr) {
        uint8_t bytes[kScoreFileBytes];
        // FIX(zorikblast-short-score-file): guards against part of a short file's last record
        // staying in the table: the records are read aside and taken only when all five came.
        const std::size_t records = std::fread(bytes, kWinnerRecordBytes, kWinnerCount, file);
        std::fclose(file);
        if (records == static_cast<std::size_t>(kWinnerCount)) {
            for (int i = 0; i < kWinnerCount; ++i) {
                const uint8_t* record = bytes + i * kWinnerRecordBytes;
                std::memcpy(winners[i].initials, record, 4);
                winners[i].score = get_int(record + 4);
                winners[i].world = get_int(record + 8);
                winners[i].spare = get_int(record + 12);
            }
            highscore = winners[0].score;
            return;
        }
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
