#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "assets.h"
#include "high_scores.h"
#include "system.h"
#include "test_support.h"

namespace {

class PondtrailHighScoresTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(high_scores, 0xAB, sizeof high_scores); }
    void TearDown() override { std::memset(high_scores, 0, sizeof high_scores); }

    static void write_file(const std::vector<uint8_t>& bytes) {
        std::ofstream file(kScoreFileName, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // A 20-byte record as the file holds it.
    static std::vector<uint8_t> record(const char* name, int32_t score) {
        std::vector<uint8_t> bytes(20, 0);
        std::memcpy(bytes.data(), name, std::strlen(name));
        const uint32_t s = static_cast<uint32_t>(score);
        for (int b = 0; b < 4; ++b)
            bytes[16 + b] = static_cast<uint8_t>(s >> (8 * b));
        return bytes;
    }

    ScratchDirectory scratch_;
};

TEST_F(PondtrailHighScoresTest, MissingFileGivesTenEmptyEntries) {
    load_scores();
    for (const ScoreEntry& entry : high_scores) {
        EXPECT_EQ(entry.score, 0);
        for (char c : entry.name)
            EXPECT_EQ(c, '\0');
    }
}

TEST_F(PondtrailHighScoresTest, ShortFileFillsTheFirstBytesAndLeavesTheRestZero) {
    std::vector<uint8_t> bytes = record("ANNA", 1700);
    const std::vector<uint8_t> second = record("BO", 0x01020304);
    bytes.insert(bytes.end(), second.begin(), second.begin() + 18);  // cut inside the score
    write_file(bytes);
    load_scores();
    EXPECT_STREQ(high_scores[0].name, "ANNA");
    EXPECT_EQ(high_scores[0].score, 1700);
    EXPECT_STREQ(high_scores[1].name, "BO");
    EXPECT_EQ(high_scores[1].score, 0x0304);
    for (int k = 2; k < kScoreCount; ++k)
        EXPECT_EQ(high_scores[k].score, 0);
}

TEST_F(PondtrailHighScoresTest, BytesAfterThe200thAreIgnoredAndScoresAreLittleEndianSigned) {
    std::vector<uint8_t> bytes;
    for (int k = 0; k < kScoreCount; ++k) {
        const std::vector<uint8_t> r = record("X", k == 9 ? -5 : 1000 - k);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    bytes.resize(260, 0x7F);
    write_file(bytes);
    load_scores();
    EXPECT_EQ(high_scores[0].score, 1000);
    EXPECT_EQ(high_scores[8].score, 992);
    EXPECT_EQ(high_scores[9].score, -5);
}

TEST_F(PondtrailHighScoresTest, SaveWritesTheExact200ByteImage) {
    std::memset(high_scores, 0, sizeof high_scores);
    std::strcpy(high_scores[0].name, "ABCDEFGHIJKLMNO");
    high_scores[0].score = 0x12345678;
    std::strcpy(high_scores[3].name, "Q");
    high_scores[3].score = -2;
    save_scores();
    const std::vector<uint8_t> bytes = file_bytes(kScoreFileName);
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_EQ(std::memcmp(bytes.data(), "ABCDEFGHIJKLMNO\0", 16), 0);
    EXPECT_EQ(bytes[16], 0x78);
    EXPECT_EQ(bytes[17], 0x56);
    EXPECT_EQ(bytes[18], 0x34);
    EXPECT_EQ(bytes[19], 0x12);
    EXPECT_EQ(bytes[60], 'Q');
    for (int i = 61; i < 76; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_EQ(bytes[76], 0xFE);
    EXPECT_EQ(bytes[79], 0xFF);
}

TEST_F(PondtrailHighScoresTest, SaveReplacesALongerFileAndLoadsBackTheSameTable) {
    write_file(std::vector<uint8_t>(500, 0x55));
    std::memset(high_scores, 0, sizeof high_scores);
    for (int k = 0; k < kScoreCount; ++k) {
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 100 * (10 - k);
    }
    ScoreEntry saved[kScoreCount];
    std::memcpy(saved, high_scores, sizeof saved);
    save_scores();
    EXPECT_EQ(file_size(kScoreFileName), 200);
    std::memset(high_scores, 0, sizeof high_scores);
    load_scores();
    EXPECT_EQ(std::memcmp(saved, high_scores, sizeof saved), 0);
}

TEST_F(PondtrailHighScoresTest, ForeignNameWithoutNulIsReadAsItsSixteenBytesOnly) {
    std::vector<uint8_t> bytes = record("", 77);
    std::memset(bytes.data(), 'W', 16);
    bytes[16] = 'Z';  // the score's low byte: printable, must not become part of the name
    write_file(bytes);
    load_scores();
    char text[kNameSize + 1];
    name_to_text(high_scores[0].name, text);
    EXPECT_EQ(std::strlen(text), 16u);
    EXPECT_EQ(std::string(text), std::string(16, 'W'));
    // Kept as it came: saving again writes the same 16 bytes back.
    save_scores();
    const std::vector<uint8_t> saved = file_bytes(kScoreFileName);
    ASSERT_EQ(saved.size(), 200u);
    EXPECT_EQ(std::memcmp(saved.data(), bytes.data(), 20), 0);
}

TEST_F(PondtrailHighScoresTest, ShowScoresDrawsRanksNamesAndScores) {
    make_test_assets();
    std::memset(high_scores, 0, sizeof high_scores);
    std::strcpy(high_scores[0].name, "AB");
    high_scores[0].score = 7;
    SDL_FillRect(screen, nullptr, 0);
    show_scores();
    auto shows = [](int left, int top, char c) {
        const SDL_Color colour = glyph_colour(c - 33, kFont1Blue);
        return screen_pixel(left, top) == screen_colour(colour.r, colour.g, colour.b);
    };
    // "HIGHSCORES" centred at (160, 20): 10 glyphs from x 120.
    EXPECT_TRUE(shows(120, 16, 'H'));
    // Line 0 at y 50: "1." right-aligned at 30, the name from 50, the score ending at 300.
    EXPECT_TRUE(shows(14, 46, '1'));
    EXPECT_TRUE(shows(22, 46, '.'));
    EXPECT_TRUE(shows(50, 46, 'A'));
    EXPECT_TRUE(shows(58, 46, 'B'));
    EXPECT_TRUE(shows(292, 46, '7'));
    // An empty entry shows no name and the score "0"; line 9 at y 185 with "10.".
    EXPECT_EQ(screen_pixel(50, 61), 0u);
    EXPECT_TRUE(shows(292, 61, '0'));
    EXPECT_TRUE(shows(6, 181, '1'));
    EXPECT_TRUE(shows(14, 181, '0'));
    free_test_assets();
}

}  // namespace
