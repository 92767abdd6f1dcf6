#include "high_scores.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "assets.h"
#include "bitmap_font.h"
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
        const uint32_t score = static_cast<uint32_t>(table[k].score);
        for (int b = 0; b < 4; ++b)
            record[kNameSize + b] = static_cast<uint8_t>(score >> (8 * b));
    }
}

void scores_from_bytes(const uint8_t (&bytes)[kScoreFileSize], ScoreEntry (&table)[kScoreCount]) {
    for (int k = 0; k < kScoreCount; ++k) {
        const uint8_t* record = bytes + k * kScoreEntryFileSize;
        std::memcpy(table[k].name, record, kNameSize);
        uint32_t score = 0;
        for (int b = 0; b < 4; ++b)
            score |= static_cast<uint32_t>(record[kNameSize + b]) << (8 * b);
        table[k].score = static_cast<int32_t>(score);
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

void load_scores() {
    uint8_t bytes[kScoreFileSize] = {};
    std::ifstream file(kScoreFileName, std::ios::binary);
    if (file)
        file.read(reinterpret_cast<char*>(bytes), kScoreFileSize);
    // A missing or short file leaves the unread part of the table 0; bytes past 200 are ignored.
    scores_from_bytes(bytes, high_scores);
}

void save_scores() {
    uint8_t bytes[kScoreFileSize];
    scores_to_bytes(high_scores, bytes);
    {
        std::ofstream file(kScoreFileName, std::ios::binary | std::ios::trunc);
        if (file)
            file.write(reinterpret_cast<const char*>(bytes), kScoreFileSize);
    }
    // The handheld may be switched off at any moment: push the file out to storage now.
    sync();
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
