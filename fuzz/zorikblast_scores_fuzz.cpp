// zorikblast's score-table routines over "scores.dat", whatever it holds. RestoreHS takes a file
// of 80 bytes or more as the table (its first 80 bytes, highscore the first row's score) and
// leaves it untouched; anything shorter is named in one line and replaced by the default rows,
// row 5's spare field as it was. StoreHS then writes exactly the table in memory (80 bytes,
// nothing left beside it), which RestoreHS reads back the same and without a word. compare
// orders two rows by score, the higher first, and never overflows.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "platform/little_endian.h"
#include "score_table.h"

namespace {

StderrCapture* capture = nullptr;

std::vector<uint8_t> read_bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("zorikblast_scores");
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file(kScoreFileName, data, size);
    winners = {};
    winners[kWinnerCount - 1].spare = 0x5a5a5a5a;  // what row 5's spare held before
    highscore = 0;

    const std::string said = capture->said_by(RestoreHS);
    const bool whole = size >= static_cast<size_t>(kScoreFileBytes);
    FUZZ_CHECK(said.empty() == whole);
    FUZZ_CHECK(fuzz_at_most_one_line(said));
    if (whole) {
        for (int i = 0; i < kWinnerCount; ++i) {
            const uint8_t* record = data + i * kWinnerRecordBytes;
            FUZZ_CHECK(std::memcmp(winners[i].initials, record, 4) == 0);
            FUZZ_CHECK(winners[i].score == read_i32_le(record + 4));
            FUZZ_CHECK(winners[i].world == read_i32_le(record + 8));
            FUZZ_CHECK(winners[i].spare == read_i32_le(record + 12));
        }
        FUZZ_CHECK(highscore == winners[0].score);
        const std::vector<uint8_t> after = read_bytes(kScoreFileName);
        FUZZ_CHECK(after.size() == size && std::equal(after.begin(), after.end(), data));
    } else {
        FUZZ_CHECK(highscore == 100000);
        FUZZ_CHECK(std::strcmp(winners[0].initials, "KUV") == 0);
        FUZZ_CHECK(winners[kWinnerCount - 1].spare == 0x5a5a5a5a);
        FUZZ_CHECK(read_bytes(kScoreFileName).size() == static_cast<size_t>(kScoreFileBytes));
    }
    FUZZ_CHECK(::access("scores.dat.new", F_OK) != 0);

    // The routines' order: higher scores first, whatever the scores.
    for (int i = 0; i < kWinnerCount; ++i) {
        for (int j = 0; j < kWinnerCount; ++j) {
            const int order = compare(&winners[i], &winners[j]);
            const int64_t difference = static_cast<int64_t>(winners[j].score) - winners[i].score;
            FUZZ_CHECK((order > 0) == (difference > 0) && (order < 0) == (difference < 0));
        }
    }

    // A table stored reads back the same.
    const auto table = winners;
    FUZZ_CHECK(capture->said_by(StoreHS).empty());
    FUZZ_CHECK(read_bytes(kScoreFileName).size() == static_cast<size_t>(kScoreFileBytes));
    winners = {};
    FUZZ_CHECK(capture->said_by(RestoreHS).empty());
    FUZZ_CHECK(std::memcmp(&table, &winners, sizeof table) == 0);
    FUZZ_CHECK(::access("scores.dat.new", F_OK) != 0);
    return 0;
}
