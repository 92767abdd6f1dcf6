// corvanta's "topten", whatever the file holds. The table read is the file's first 160 bytes, with
// the default entry (and names, scores and kills cleared) when the file is shorter; every name
// ends within its 10 bytes; a file of any size but 0 or 160 is named in one line. A save never
// makes the file worse: it writes exactly the table in memory (160 bytes, nothing left beside
// it), sorted by score, which reads back the same and without a word.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "game_state.h"
#include "platform/little_endian.h"
#include "topten.h"

namespace {

StderrCapture* capture = nullptr;

void check_names() {
    for (const ScoreEntry& entry : score_table) {
        FUZZ_CHECK(std::memchr(entry.name, '\0', kScoreNameSize) != nullptr);
        char line[40];
        format_score_line(entry, line, sizeof line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_enter_work_folder("corvanta_topten");
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file("topten", data, size);
    std::memset(score_table, 0, sizeof score_table);

    const std::string load_message = capture->said_by(load_scores);
    unsigned char expected[kScoreFileSize] = {};
    std::memcpy(expected, data, std::min(size, static_cast<size_t>(kScoreFileSize)));
    ScoreEntry table[kScoreEntries];
    scores_from_bytes(expected, table);
    if (size < static_cast<size_t>(kScoreFileSize))
        scores_set_defaults(table);
    for (ScoreEntry& entry : table)
        entry.name[kScoreNameSize - 1] = '\0';
    FUZZ_CHECK(std::memcmp(table, score_table, sizeof table) == 0);
    FUZZ_CHECK(load_message.empty() == (size == 0 || size == static_cast<size_t>(kScoreFileSize)));
    FUZZ_CHECK(fuzz_at_most_one_line(load_message));
    check_names();

    // A play's entry goes in and the table is saved as the name entry saves it.
    current_entry_reset();
    std::memcpy(current_entry.name, "FUZZ", sizeof "FUZZ");
    score = size > 1 ? read_i16_le(data) : int16_t{101};
    current_entry.kills = 3;
    bool save_ok = false;
    const std::string save_message = capture->said_by([&] { save_ok = save_scores(); });
    FUZZ_CHECK(save_ok);
    FUZZ_CHECK(save_message.empty());
    FUZZ_CHECK(::access("topten.new", F_OK) != 0);
    for (int i = 1; i < kScoreEntries; ++i)
        FUZZ_CHECK(score_table[i - 1].score >= score_table[i].score);
    unsigned char saved[kScoreFileSize];
    scores_to_bytes(score_table, saved);

    std::memset(score_table, 0, sizeof score_table);
    FUZZ_CHECK(capture->said_by(load_scores).empty());
    unsigned char again[kScoreFileSize];
    scores_to_bytes(score_table, again);
    FUZZ_CHECK(std::memcmp(saved, again, kScoreFileSize) == 0);
    check_names();
    return 0;
}
