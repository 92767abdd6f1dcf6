// gribbleton's "topten", whatever the file holds. The table read is the file's first 200 bytes,
// with the default table over it when the file is shorter; a file of any size but 0 or 200 is
// named in one line; every row's line fits its buffer (a name without its terminator is read no
// further than its 12 bytes). A save never makes the file worse: it writes exactly the table in
// memory (200 bytes, nothing left beside it), which reads back the same and without a word.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "topten.h"

namespace {

StderrCapture* capture = nullptr;

void check_lines() {
    for (const ScoreEntry& entry : score_table) {
        char line[27];
        std::memset(line, 0x5a, sizeof line);
        format_score_line(entry, line, sizeof line);
        FUZZ_CHECK(std::memchr(line, '\0', sizeof line) != nullptr);
        FUZZ_CHECK(std::strncmp(line, entry.name, strnlen(entry.name, kScoreNameSize)) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("gribbleton_topten");
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file("topten", data, size);
    std::memset(score_table, 0x5a, sizeof score_table);

    const std::string load_message = capture->said_by(load_scores);
    unsigned char expected[kScoreFileSize] = {};
    std::memcpy(expected, data, std::min(size, static_cast<size_t>(kScoreFileSize)));
    ScoreEntry table[kScoreEntries];
    scores_from_bytes(expected, table);
    if (size < static_cast<size_t>(kScoreFileSize))
        scores_set_defaults(table);
    FUZZ_CHECK(std::memcmp(table, score_table, sizeof table) == 0);
    FUZZ_CHECK(load_message.empty() == (size == 0 || size == static_cast<size_t>(kScoreFileSize)));
    FUZZ_CHECK(fuzz_at_most_one_line(load_message));
    check_lines();

    // A won game's entry goes in and the table is saved as the name entry saves it.
    std::memcpy(current_entry.name, "FUZZ", sizeof "FUZZ");
    set_score_entry(size > 0 ? data[0] * 1000u : 1u, 3);
    FUZZ_CHECK(capture->said_by(save_scores).empty());
    FUZZ_CHECK(::access("topten.new", F_OK) != 0);
    unsigned char saved[kScoreFileSize];
    scores_to_bytes(score_table, saved);
    bool entered = false;
    for (int i = 0; i < kScoreEntries; ++i) {
        if (i > 0)
            FUZZ_CHECK(score_table[i - 1].time <= score_table[i].time);
        entered = entered || (std::strncmp(score_table[i].name, "FUZZ", 5) == 0 &&
                              score_table[i].time == current_entry.time);
    }
    FUZZ_CHECK(entered);

    std::memset(score_table, 0x5a, sizeof score_table);
    FUZZ_CHECK(capture->said_by(load_scores).empty());
    unsigned char again[kScoreFileSize];
    scores_to_bytes(score_table, again);
    FUZZ_CHECK(std::memcmp(saved, again, kScoreFileSize) == 0);
    check_lines();
    return 0;
}
