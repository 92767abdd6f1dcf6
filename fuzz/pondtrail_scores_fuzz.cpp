// pondtrail's "scores.dat", whatever the file holds. The table read is the file's first 200 bytes
// and zeros after them; a file of any other size is named in one line, a file of 200 bytes is read
// without a word; every name shows as at most its 16 bytes; the place of a new score is below
// every score at least as high. A save never makes the file worse: it writes back exactly the table
// that was read (200 bytes, nothing left beside it), which reads back the same and without a word.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "high_scores.h"
#include "name_entry.h"

namespace {

StderrCapture* capture = nullptr;

void check_names() {
    for (const ScoreEntry& entry : high_scores) {
        char text[kNameSize + 1];
        name_to_text(entry.name, text);
        FUZZ_CHECK(std::strlen(text) <= static_cast<size_t>(kNameSize));
        FUZZ_CHECK(std::memcmp(text, entry.name, std::strlen(text)) == 0);
    }
}

void check_place(int32_t score) {
    const int place = score_place(score);
    FUZZ_CHECK(place >= -1 && place < kScoreCount);
    const int above = place < 0 ? kScoreCount : place;
    for (int k = 0; k < above; ++k)
        FUZZ_CHECK(high_scores[k].score >= score);
    if (place >= 0)
        FUZZ_CHECK(high_scores[place].score < score);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("pondtrail_scores");
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file(kScoreFileName, data, size);
    std::memset(high_scores, 0x5a, sizeof high_scores);

    const std::string load_message = capture->said_by(load_scores);
    uint8_t expected[kScoreFileSize] = {};
    std::memcpy(expected, data, std::min(size, kScoreFileSize));
    uint8_t image[kScoreFileSize];
    scores_to_bytes(high_scores, image);
    FUZZ_CHECK(std::memcmp(expected, image, kScoreFileSize) == 0);
    FUZZ_CHECK(load_message.empty() == (size == kScoreFileSize));
    FUZZ_CHECK(fuzz_at_most_one_line(load_message));
    check_names();
    int32_t score = 0;
    std::memcpy(&score, expected + kScoreFileSize - sizeof score, sizeof score);
    check_place(score);
    check_place(1);

    FUZZ_CHECK(capture->said_by(save_scores).empty());
    FUZZ_CHECK(::access("scores.dat.new", F_OK) != 0);
    const ScoreEntry before = high_scores[0];
    std::memset(high_scores, 0x5a, sizeof high_scores);
    FUZZ_CHECK(capture->said_by(load_scores).empty());
    scores_to_bytes(high_scores, image);
    FUZZ_CHECK(std::memcmp(expected, image, kScoreFileSize) == 0);
    FUZZ_CHECK(std::memcmp(&before, &high_scores[0], sizeof before) == 0);
    return 0;
}
