#include <gtest/gtest.h>

#include "bitmap_font.h"
#include "game_fixture.h"
#include "system.h"

namespace {

class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        SDL_FillRect(screen, nullptr, 0);
        font_ = make_font(8, 58, kFont1Blue);  // '!' to 'Z'
    }
    void TearDown() override { SDL_FreeSurface(font_); }

    // The screen colour of character c's glyph.
    uint32_t glyph(char c) const {
        const SDL_Color colour = glyph_colour(c - 33, kFont1Blue);
        return screen_colour(colour.r, colour.g, colour.b);
    }
    // True when the 8 x 8 cell with its top left at (left, top) shows c's glyph whole.
    bool cell_shows(int left, int top, char c) const {
        return screen_pixel(left, top) == glyph(c) && screen_pixel(left + 7, top + 7) == glyph(c);
    }

    SDL_Surface* font_ = nullptr;
};

TEST_F(BitmapFontTest, GlyphPlacementForTheThreeAlignments) {
    struct Case {
        int align;
        int first_left;  // left edge of "ABC"'s first glyph for x = 100
    };
    // Left: from x; centred: x - (h/2) n = 100 - 12; right: the last glyph ends at x.
    const Case cases[] = {{kAlignLeft, 100}, {kAlignCenter, 88}, {kAlignRight, 76}};
    for (const Case& c : cases) {
        SDL_FillRect(screen, nullptr, 0);
        draw_text(font_, 100, 50, c.align, "ABC");
        const int top = 50 - 4;
        EXPECT_TRUE(cell_shows(c.first_left, top, 'A')) << "align " << c.align;
        EXPECT_TRUE(cell_shows(c.first_left + 8, top, 'B')) << "align " << c.align;
        EXPECT_TRUE(cell_shows(c.first_left + 16, top, 'C')) << "align " << c.align;
        EXPECT_EQ(0u, screen_pixel(c.first_left - 1, top)) << "align " << c.align;
        EXPECT_EQ(0u, screen_pixel(c.first_left + 24, top)) << "align " << c.align;
        EXPECT_EQ(0u, screen_pixel(c.first_left, top - 1)) << "align " << c.align;
        EXPECT_EQ(0u, screen_pixel(c.first_left, top + 8)) << "align " << c.align;
    }
}

TEST_F(BitmapFontTest, CentringUsesTheHalfCellTimesTheLength) {
    // With an odd cell size the half is rounded down before it is multiplied.
    SDL_Surface* odd = make_font(7, 58, kFont1Blue);
    draw_text(odd, 100, 50, kAlignCenter, "AB");  // left = 100 - 3 * 2 = 94, top = 50 - 3
    const SDL_Color a = glyph_colour('A' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(a.r, a.g, a.b), screen_pixel(94, 47));
    EXPECT_EQ(0u, screen_pixel(93, 47));
    SDL_FreeSurface(odd);
}

TEST_F(BitmapFontTest, SpaceAndCharactersOffTheStripKeepTheirCellButDrawNothing) {
    draw_text(font_, 10, 20, kAlignLeft, "A B");
    EXPECT_TRUE(cell_shows(10, 16, 'A'));
    EXPECT_EQ(0u, screen_pixel(18, 16));
    EXPECT_EQ(0u, screen_pixel(25, 23));
    EXPECT_TRUE(cell_shows(26, 16, 'B'));
    SDL_FillRect(screen, nullptr, 0);
    draw_text(font_, 10, 20, kAlignLeft, "a\x01\xff!");  // past 'Z', below '!', high byte
    for (int x = 10; x < 34; ++x)
        EXPECT_EQ(0u, screen_pixel(x, 18)) << "x " << x;
    EXPECT_TRUE(cell_shows(34, 16, '!'));
}

TEST_F(BitmapFontTest, GlyphsPartlyOffTheScreenAreClipped) {
    draw_text(font_, -7, 100, kAlignLeft, "AB");  // 'A' from -7: only its last column shows
    EXPECT_EQ(glyph('A'), screen_pixel(0, 100));
    EXPECT_TRUE(cell_shows(1, 96, 'B'));
    draw_text(font_, 316, 100, kAlignLeft, "C");
    EXPECT_EQ(glyph('C'), screen_pixel(319, 100));
    draw_text(font_, 160, 3, kAlignLeft, "D");  // top -1
    EXPECT_EQ(glyph('D'), screen_pixel(160, 0));
    draw_text(font_, 200, 239, kAlignLeft, "E");  // top 235
    EXPECT_EQ(glyph('E'), screen_pixel(200, 239));
}

TEST_F(BitmapFontTest, EmptyTextDrawsNothing) {
    draw_text(font_, 100, 100, kAlignCenter, "");
    draw_text(nullptr, 100, 100, kAlignCenter, "A");
    EXPECT_EQ(0u, screen_pixel(100, 100));
}

TEST_F(BitmapFontTest, NumbersAreDrawnAsTheirDecimalText) {
    draw_number(font_, 100, 50, kAlignRight, -42);
    EXPECT_TRUE(cell_shows(76, 46, '-'));
    EXPECT_TRUE(cell_shows(84, 46, '4'));
    EXPECT_TRUE(cell_shows(92, 46, '2'));
    EXPECT_EQ(0u, screen_pixel(100, 46));
    SDL_FillRect(screen, nullptr, 0);
    draw_number(font_, 0, 50, kAlignLeft, -2147483647 - 1);
    EXPECT_TRUE(cell_shows(0, 46, '-'));
    EXPECT_TRUE(cell_shows(80, 46, '8'));
}

}  // namespace
