#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets.h"
#include "game_fixture.h"
#include "high_scores.h"
#include "system.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

class HighScoresTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(high_scores, 0xAB, sizeof high_scores); }
    void TearDown() override { std::memset(high_scores, 0, sizeof high_scores); }

    // A 20-byte record as the file holds it.
    static std::string record(const char* name, int32_t score) {
        std::string bytes(20, '\0');
        std::memcpy(&bytes[0], name, std::strlen(name));
        const uint32_t s = static_cast<uint32_t>(score);
        for (int b = 0; b < 4; ++b)
            bytes[16 + b] = static_cast<char>(s >> (8 * b));
        return bytes;
    }

    TempDir scratch_{TempDir::Mode::enter};
};

TEST_F(HighScoresTest, MissingFileGivesTenEmptyEntries) {
    load_scores();
    for (const ScoreEntry& entry : high_scores) {
        EXPECT_EQ(0, entry.score);
        for (char c : entry.name)
            EXPECT_EQ('\0', c);
    }
}

TEST_F(HighScoresTest, ShortFileFillsTheFirstBytesAndLeavesTheRestZero) {
    const std::string bytes = record("ANNA", 1700) + record("BO", 0x01020304).substr(0, 18);
    write_file(kScoreFileName, bytes);  // cut inside the second score
    load_scores();
    EXPECT_STREQ("ANNA", high_scores[0].name);
    EXPECT_EQ(1700, high_scores[0].score);
    EXPECT_STREQ("BO", high_scores[1].name);
    EXPECT_EQ(0x0304, high_scores[1].score);
    for (int k = 2; k < kScoreCount; ++k)
        EXPECT_EQ(0, high_scores[k].score);
}

TEST_F(HighScoresTest, BytesAfterThe200thAreIgnoredAndScoresAreLittleEndianSigned) {
    std::string bytes;
    for (int k = 0; k < kScoreCount; ++k)
        bytes += record("X", k == 9 ? -5 : 1000 - k);
    bytes.resize(260, '\x7F');
    write_file(kScoreFileName, bytes);
    load_scores();
    EXPECT_EQ(1000, high_scores[0].score);
    EXPECT_EQ(992, high_scores[8].score);
    EXPECT_EQ(-5, high_scores[9].score);
}

TEST_F(HighScoresTest, SaveWritesTheExact200ByteImage) {
    std::memset(high_scores, 0, sizeof high_scores);
    std::strcpy(high_scores[0].name, "ABCDEFGHIJKLMNO");
    high_scores[0].score = 0x12345678;
    std::strcpy(high_scores[3].name, "Q");
    high_scores[3].score = -2;
    save_scores();
    const std::vector<uint8_t> bytes = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, bytes.size());
    EXPECT_EQ(0, std::memcmp(bytes.data(), "ABCDEFGHIJKLMNO\0", 16));
    EXPECT_EQ(0x78, bytes[16]);
    EXPECT_EQ(0x56, bytes[17]);
    EXPECT_EQ(0x34, bytes[18]);
    EXPECT_EQ(0x12, bytes[19]);
    EXPECT_EQ('Q', bytes[60]);
    for (int i = 61; i < 76; ++i)
        EXPECT_EQ(0, bytes[i]) << "byte " << i;
    EXPECT_EQ(0xFE, bytes[76]);
    EXPECT_EQ(0xFF, bytes[79]);
}

TEST_F(HighScoresTest, SaveReplacesALongerFileAndLoadsBackTheSameTable) {
    write_file(kScoreFileName, std::string(500, '\x55'));
    std::memset(high_scores, 0, sizeof high_scores);
    for (int k = 0; k < kScoreCount; ++k) {
        high_scores[k].name[0] = static_cast<char>('A' + k);
        high_scores[k].score = 100 * (10 - k);
    }
    ScoreEntry saved[kScoreCount];
    std::memcpy(saved, high_scores, sizeof saved);
    save_scores();
    EXPECT_EQ(200u, read_bytes(kScoreFileName).size());
    std::memset(high_scores, 0, sizeof high_scores);
    load_scores();
    EXPECT_EQ(0, std::memcmp(saved, high_scores, sizeof saved));
}

TEST_F(HighScoresTest, ForeignNameWithoutNulIsReadAsItsSixteenBytesOnly) {
    std::string bytes = record("", 77);
    bytes.replace(0, 16, 16, 'W');
    bytes[16] = 'Z';  // the score's low byte: printable, must not become part of the name
    write_file(kScoreFileName, bytes);
    load_scores();
    char text[kNameSize + 1];
    name_to_text(high_scores[0].name, text);
    EXPECT_EQ(16u, std::strlen(text));
    EXPECT_EQ(std::string(16, 'W'), std::string(text));
    // Kept as it came: saving again writes the same 16 bytes back.
    save_scores();
    const std::vector<uint8_t> saved = read_bytes(kScoreFileName);
    ASSERT_EQ(200u, saved.size());
    EXPECT_EQ(0, std::memcmp(saved.data(), bytes.data(), 20));
}

TEST_F(HighScoresTest, ShowScoresDrawsRanksNamesAndScores) {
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
    EXPECT_EQ(0u, screen_pixel(50, 61));
    EXPECT_TRUE(shows(292, 61, '0'));
    EXPECT_TRUE(shows(6, 181, '1'));
    EXPECT_TRUE(shows(14, 181, '0'));
    free_test_assets();
}

}  // namespace
