#include "high_scores.h"

#include <cstdio>
#include <cstring>

#include "assets.h"
#include "bitmap_font.h"
#include "platform/little_endian.h"
#include "platform/read_table_file.h"
#include "platform/replace_file.h"
#include "system.h"

ScoreEntry high_scores[kScoreCount] = {};

namespace {
// The high-score screen: the title, then one line per entry, 15 pixels apart from y 50, with the
// rank ending at x 30, the name from x 50 and the score ending at x 300.
constexpr int kTitleY = 20;
constexpr int kFirstLineY = 50;
constexpr int kLineHeight = 15;
constexpr int kRankRight = 30;
constexpr int kNameLeft = 50;
constexpr int kScoreRight = 300;
}  // namespace

// FIX(pondtrail-score-bytes-little-endian): guards against a score file whose byte order
// depends on the machine that wrote it.
void scores_to_bytes(const ScoreEntry (&table)[kScoreCount], uint8_t (&bytes)[kScoreFileSize]) {
    for (int k = 0; k < kScoreCount; ++k) {
        uint8_t* record = bytes + k * kScoreEntryFileSize;
        std::memcpy(record, table[k].name, kNameSize);
        write_i32_le(record + kNameSize, table[k].score);
    }
}

void scores_from_bytes(const uint8_t (&bytes)[kScoreFileSize], ScoreEntry (&table)[kScoreCount]) {
    for (int k = 0; k < kScoreCount; ++k) {
        const uint8_t* record = bytes + k * kScoreEntryFileSize;
        std::memcpy(table[k].name, record, kNameSize);
        table[k].score = read_i32_le(record + kNameSize);
    }
}

// FIX(pondtrail-name-without-nul): guards against reading past a foreign name's 16 bytes.
void name_to_text(const char (&name)[kNameSize], char (&text)[kNameSize + 1]) {
    std::size_t length = 0;
    while (length < kNameSize && name[length] != '\0')
        ++length;
    std::memcpy(text, name, length);
    text[length] = '\0';
}

namespace {

void say_table_starts_empty(const char* why) {
    std::fprintf(stderr, "pondtrail: cannot read %s: %s; the table starts empty\n", kScoreFileName,
                 why);
}

// Reads up to the table's 200 bytes of the score file into `bytes`; what it does not read stays 0.
// A missing file is the first run's normal state; anything else it cannot use fully it names in
// one line.
// FIX(pondtrail-score-file-named): guards against a table that vanishes without a word because its
// file is unreadable, no file at all, or cut short.
void read_score_file(uint8_t (&bytes)[kScoreFileSize]) {
    const TableFileRead read = read_table_file(kScoreFileName, bytes, kScoreFileSize);
    switch (read.outcome) {
    case TableFileRead::Outcome::missing: return;
    case TableFileRead::Outcome::not_regular_file: say_table_starts_empty(read.reason()); return;
    case TableFileRead::Outcome::failed:
        std::memset(bytes, 0, kScoreFileSize);
        say_table_starts_empty(read.reason());
        return;
    case TableFileRead::Outcome::read: break;
    }
    if (read.size < static_cast<long long>(kScoreFileSize)) {
        std::fprintf(stderr,
                     "pondtrail: %s holds %lld of its %zu bytes; the rest of the table "
                     "starts empty\n",
                     kScoreFileName, read.size, kScoreFileSize);
    } else if (read.size > static_cast<long long>(kScoreFileSize)) {
        std::fprintf(stderr,
                     "pondtrail: %s holds %lld bytes, not %zu; the bytes past them are "
                     "not read\n",
                     kScoreFileName, read.size, kScoreFileSize);
    }
}

}  // namespace

void load_scores() {
    uint8_t bytes[kScoreFileSize] = {};
    read_score_file(bytes);
    // A missing or short file leaves the unread part of the table 0; bytes past 200 are ignored.
    scores_from_bytes(bytes, high_scores);
}

// FIX(pondtrail-save-replaces-whole): the file is replaced whole, or a failure named in one line.
void save_scores() {
    uint8_t bytes[kScoreFileSize];
    scores_to_bytes(high_scores, bytes);
    // Written beside the old file, flushed to storage and renamed over it: the old table or the
    // new one, never neither.
    const ReplaceFileResult saved = replace_file(kScoreFileName, bytes, kScoreFileSize);
    if (!saved.ok())
        std::fprintf(stderr, "pondtrail: cannot save %s: %s\n", kScoreFileName, saved.reason());
}

void show_scores() {
    draw_text(font1, kScreenCentreX, kTitleY, kAlignCenter, "HIGHSCORES");
    for (int k = 0; k < kScoreCount; ++k) {
        const int y = kFirstLineY + kLineHeight * k;
        char rank[16];
        std::snprintf(rank, sizeof rank, "%d.", k + 1);
        draw_text(font1, kRankRight, y, kAlignRight, rank);
        char name[kNameSize + 1];
        name_to_text(high_scores[k].name, name);
        draw_text(font1, kNameLeft, y, kAlignLeft, name);
        draw_number(font1, kScoreRight, y, kAlignRight, high_scores[k].score);
    }
}
