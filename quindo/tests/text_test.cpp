/*
 * Checks the placing of text first as plain arithmetic through text_place, then as real drawing on
 * the 320x240 screen. The drawing tests start from a black screen with the fonts loaded, so any
 * lit pixel comes from the call under test, and they look both where the text should be and where
 * nothing may appear.
 */
#include <gtest/gtest.h>

#include "quindo_test_support.h"
#include "system.h"
#include "text.h"

namespace {

TEST(QuindoTextPlace, EachAlignmentPlacesTheTextAsTheGameDoes) {
    // The text is 50x31 on a 320x240 screen; the odd height makes the centring leave a half. An
    // unknown alignment gives place 0, 0 with drawn false.
    const struct {
        uint8_t align;
        int x, y;
        bool drawn;
        int px, py;
    } cases[] = {
        {kAlignAt, 7, 9, true, 7, 9},
        {kAlignCentredLine, 7, 9, true, 135, 9},  // x ignored: (320 - 50) / 2
        {kAlignRight, 7, 9, true, 270, 9},        // 320 - 50
        {kAlignCentred, 0, 0, true, 135, 104},    // (240 - 31) / 2 = 104.5 truncated
        {kAlignCentred, 10, -5, true, 145, 99},   // shifted by (x, y)
        {kAlignHalfway, 11, 9, true, 140, 9},     // (320 - 50 + 11) / 2 = 140.5 truncated
        {5, 7, 9, false, 0, 0},
        {255, 7, 9, false, 0, 0},
    };
    for (const auto& c : cases) {
        const TextPlace place = text_place(320, 240, 50, 31, c.x, c.y, c.align);
        // Converted because a uint8_t would be printed as a character.
        EXPECT_EQ(c.drawn, place.drawn) << "align " << int(c.align);
        EXPECT_EQ(c.px, place.x) << "align " << int(c.align);
        EXPECT_EQ(c.py, place.y) << "align " << int(c.align);
    }
}

TEST(QuindoTextPlace, AWideTextCentredTruncatesTowardZeroAndMayStartLeftOfTheScreen) {
    // (320 - 331) / 2 must lose its half toward zero; a right shift would give -6.
    EXPECT_EQ(-5, text_place(320, 240, 331, 10, 0, 0, kAlignCentredLine).x);  // -5.5 -> -5
    EXPECT_EQ(-40, text_place(320, 240, 400, 10, 0, 0, kAlignCentred).x);
}

class QuindoText : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game(true);
        // A fatal failure in SetUp skips the test body, so no test goes on without its font, and
        // the message names the font file needed.
        ASSERT_NE(nullptr, small_font) << kSourceFont;
        SDL_FillRect(screen, nullptr, 0);
    }
    void TearDown() override { stop_test_game(); }
};

TEST_F(QuindoText, DrawTextCentresOnTheScreenInModeThree) {
    int w = 0;
    int h = 0;
    TTF_SizeText(title_font, "Game Over", &w, &h);
    draw_text(screen, "Game Over", title_font, 0, 0, 0, 255, 0, kAlignCentred);
    const int left = (320 - w) / 2;
    const int top = (240 - h) / 2;
    EXPECT_TRUE(any_lit(left, top, w, h));
    // A pixel is left free at the left, right and top of the measured box, so a glyph edge just
    // outside it does not fail the test.
    EXPECT_FALSE(any_lit(0, 0, left - 1, 240)) << "nothing left of the text box";
    EXPECT_FALSE(any_lit(left + w + 1, 0, 320 - left - w - 1, 240));
    EXPECT_FALSE(any_lit(0, 0, 320, top - 1));
}

TEST_F(QuindoText, NothingIsDrawnForAnEmptyTextAnUnknownAlignmentOrNoFont) {
    draw_text(screen, "", small_font, 10, 10, 255, 255, 255, kAlignAt);
    draw_text(screen, "Quit", small_font, 10, 10, 255, 255, 255, 5);
    draw_text(screen, "Quit", nullptr, 10, 10, 255, 255, 255, kAlignAt);
    // One look at the whole screen covers all three calls, as none of them may draw.
    EXPECT_FALSE(any_lit(0, 0, 320, 240));
}

TEST_F(QuindoText, NumbersAreDrawnAtTheirPlace) {
    draw_number(screen, 95, hud_font, 240, 0, 0, 255, 0);
    EXPECT_TRUE(any_lit(240, 0, 40, 30));
    EXPECT_FALSE(any_lit(0, 0, 239, 240));
    const SDL_Color lit = screen_rgb(245, 15);
    EXPECT_EQ(0, lit.r);
}

TEST_F(QuindoText, TheLongestSmallLineFitsAndLinesStayTenPixelsApart) {
    int w = 0;
    int h = 0;
    ASSERT_EQ(0, TTF_SizeText(small_font, "FIX THEM IF PEOPLE LIKE THE GAME :)", &w, &h));
    EXPECT_LE(w, 310);
    // Capitals must not reach into the next line, drawn 10 pixels lower.
    int minx, maxx, miny, maxy, advance;
    TTF_GlyphMetrics(small_font, 'M', &minx, &maxx, &miny, &maxy, &advance);
    // At most 9 rows leaves one free before the next line; M stands for the capitals.
    EXPECT_LE(maxy - miny, 9);
}

TEST_F(QuindoText, BlitRegionCopiesTheSourceRectangle) {
    SDL_Surface* block = make_block(8, 8, 255, 255, 255);
    blit_region(block, screen, 2, 2, 100, 50, 4, 3);
    EXPECT_TRUE(any_lit(100, 50, 4, 3));
    // The block is 8x8 but only 4x3 is asked for, so column 104 and row 53, the first ones past
    // the region, would be lit if more were copied.
    EXPECT_FALSE(any_lit(104, 50, 4, 3));
    EXPECT_FALSE(any_lit(100, 53, 4, 3));
    SDL_FreeSurface(block);
}

}  // namespace
