#include "score_file.h"

#include <cstdio>
#include <cstring>

#include "platform/little_endian.h"
#include "platform/read_table_file.h"
#include "platform/replace_file.h"

ScoreEntry scores[kScoreCount] = {};

void scores_to_bytes(const ScoreEntry (&table)[kScoreCount], uint8_t (&bytes)[kScoreFileSize]) {
    for (int k = 0; k < kScoreCount; ++k) {
        uint8_t* record = bytes + k * kScoreRecordSize;
        std::memcpy(record, table[k].name, kNameFieldSize);
        write_i32_le(record + kNameFieldSize, table[k].seconds);
    }
}

void lay_file_over_scores(const uint8_t* bytes, std::size_t count,
                          ScoreEntry (&table)[kScoreCount]) {
    uint8_t image[kScoreFileSize];
    scores_to_bytes(table, image);
    std::memcpy(image, bytes, count < kScoreFileSize ? count : kScoreFileSize);
    for (int k = 0; k < kScoreCount; ++k) {
        const uint8_t* record = image + k * kScoreRecordSize;
        std::memcpy(table[k].name, record, kNameFieldSize);
        // FIX(quindo-name-terminator): guards against drawing or copying a name past its field
        // when a damaged file put no NUL in its 20 bytes.
        if (std::memchr(table[k].name, '\0', kNameFieldSize) == nullptr)
            table[k].name[kNameFieldSize - 1] = '\0';
        table[k].seconds = read_i32_le(record + kNameFieldSize);
    }
}

void default_scores(ScoreEntry (&table)[kScoreCount]) {
    for (ScoreEntry& entry : table) {
        std::memset(entry.name, 0, sizeof entry.name);
        std::memcpy(entry.name, kDefaultName, std::strlen(kDefaultName));
        entry.seconds = 0;
    }
}

// FIX(quindo-score-file-named): what is no table, or not all of one, is named in one line.
void load_scores() {
    uint8_t bytes[kScoreFileSize];
    const TableFileRead read = read_table_file(kScoreFile, bytes, kScoreFileSize);
    switch (read.outcome) {
    case TableFileRead::Outcome::missing: default_scores(scores); return;
    case TableFileRead::Outcome::not_regular_file:
    case TableFileRead::Outcome::failed:
        // As a file that does not open: the default table.
        std::fprintf(stderr, "quindo: cannot read %s: %s; the table starts with its defaults\n",
                     kScoreFile, read.reason());
        default_scores(scores);
        return;
    case TableFileRead::Outcome::read: break;
    }
    // A short file fills as many bytes as it has.
    lay_file_over_scores(bytes, read.got, scores);
    if (read.size < static_cast<long long>(kScoreFileSize)) {
        std::fprintf(stderr,
                     "quindo: %s holds %lld of its %zu bytes; the rest of the table starts empty\n",
                     kScoreFile, read.size, kScoreFileSize);
    } else if (read.size > static_cast<long long>(kScoreFileSize)) {
        std::fprintf(stderr,
                     "quindo: %s holds %lld bytes, not %zu; the bytes past them are not read\n",
                     kScoreFile, read.size, kScoreFileSize);
    }
}

bool save_scores() {
    // FIX(quindo-score-file-in-place): guards against losing the table to a crash or a full disk
    // in the middle of the write: the old file stays until the new one is whole on storage.
    uint8_t bytes[kScoreFileSize];
    scores_to_bytes(scores, bytes);
    const ReplaceFileResult saved = replace_file(kScoreFile, bytes, kScoreFileSize);
    if (saved.ok())
        return true;
    std::fprintf(stderr, "quindo: cannot save %s: %s\n", kScoreFile, saved.reason());
    return false;
}
