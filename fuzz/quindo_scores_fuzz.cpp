// quindo's "quindo/scores.dat", whatever the file holds. The table read is the file's first 240
// bytes laid over the start-up table (zeros), every name ended within its 20 bytes; a file of any
// size but 240 is named in one line. A name entry that follows puts its name in the table, sorted
// by seconds (most first), and the save never makes the file worse: exactly the table in memory,
// 240 bytes, nothing left beside it, which reads back the same and without a word.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "score_file.h"
#include "scores.h"

namespace {

StderrCapture* capture = nullptr;

void check_names() {
    for (const ScoreEntry& entry : scores)
        FUZZ_CHECK(std::memchr(entry.name, '\0', kNameFieldSize) != nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("quindo_scores");
    ::mkdir("quindo", 0755);
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file(kScoreFile, data, size);
    std::memset(scores, 0, sizeof scores);  // as at start-up

    const std::string load_message = capture->said_by(load_scores);
    ScoreEntry expected[kScoreCount] = {};
    lay_file_over_scores(data, std::min(size, kScoreFileSize), expected);
    FUZZ_CHECK(std::memcmp(expected, scores, sizeof scores) == 0);
    FUZZ_CHECK(load_message.empty() == (size == kScoreFileSize));
    FUZZ_CHECK(fuzz_at_most_one_line(load_message));
    check_names();

    // A game of as many seconds as the first bytes say, entered under a name of 16 characters.
    int32_t seconds = 0;
    std::memcpy(&seconds, data, std::min(size, sizeof seconds));
    seconds = std::max(seconds, scores[kScoreCount - 1].seconds);
    NameEntry entry = begin_name_entry();
    std::memcpy(entry.name, "FUZZ            ", kNameLength + 1);
    FUZZ_CHECK(capture->said_by([&] { finish_name_entry(entry, seconds); }).empty());
    FUZZ_CHECK(::access("quindo/scores.dat.new", F_OK) != 0);
    bool entered = false;
    for (int k = 0; k < kScoreCount; ++k) {
        if (k > 0)
            FUZZ_CHECK(scores[k - 1].seconds >= scores[k].seconds);
        entered = entered || (std::strcmp(scores[k].name, "FUZZ            ") == 0 &&
                              scores[k].seconds == seconds);
    }
    FUZZ_CHECK(entered);
    check_names();
    uint8_t saved[kScoreFileSize];
    scores_to_bytes(scores, saved);

    std::memset(scores, 0, sizeof scores);
    FUZZ_CHECK(capture->said_by(load_scores).empty());
    uint8_t again[kScoreFileSize];
    scores_to_bytes(scores, again);
    FUZZ_CHECK(std::memcmp(saved, again, kScoreFileSize) == 0);
    return 0;
}
