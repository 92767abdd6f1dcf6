/*
 * Checks text drawing by where its pixels land rather than by comparing pictures. Each test clears
 * the screen to black, draws, and takes the smallest box around whatever is no longer black. Boxes
 * from different calls are then compared with each other or with the size SDL_ttf reports, so no
 * expected glyph shapes are stored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <SDL_ttf.h>

#include "bitmap_font.h"
#include "game_fixture.h"
#include "system.h"
#include "ttf_text.h"

namespace {

// A font from the Debian package the project installs (fonts-dejavu-core).
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct InkBox {
    // The starting values lie outside any screen, so the first lit pixel replaces all four. A
    // right edge still at -1 means that nothing was found.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Counts every pixel that is not black, so the screen must have been cleared before the drawing to
// be measured.
InkBox ink_on_screen() {
    InkBox box;
    for (int y = 0; y < screen->h; ++y)
        for (int x = 0; x < screen->w; ++x)
            if (screen_pixel(x, y) != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

class TtfTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        ASSERT_EQ(0, TTF_Init()) << TTF_GetError();
        font_ = open_ttf_font(kFontPath, 16);
        ASSERT_NE(font_, nullptr) << TTF_GetError();
    }
    void TearDown() override {
        // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
        close_ttf_font(font_);
        TTF_Quit();
    }
    InkBox drawn(int align, const char* text) {
        SDL_FillRect(screen, nullptr, 0);
        draw_ttf_text(font_, 160, 120, align, text, 255, 255, 255);
        return ink_on_screen();
    }

    TTF_Font* font_ = nullptr;
};

TEST_F(TtfTextTest, TheThreeAlignmentsShiftTheTextByHalfAndWholeWidths) {
    int w = 0, h = 0;
    ASSERT_EQ(0, TTF_SizeText(font_, "POND", &w, &h));
    const InkBox left = drawn(kAlignLeft, "POND");
    ASSERT_FALSE(left.empty());
    // The rendered box has its top left at (x, y - h/2); the ink lies inside it.
    EXPECT_GE(left.left, 160);
    EXPECT_LT(left.right, 160 + w);
    EXPECT_GE(left.top, 120 - h / 2);
    EXPECT_LT(left.bottom, 120 - h / 2 + h);

    const InkBox centred = drawn(kAlignCenter, "POND");
    const InkBox right = drawn(kAlignRight, "POND");
    // The same picture is only moved sideways, so the shift is exact, with w / 2 rounded down: a
    // width of 45 moves centred text 22 pixels left and right-aligned text 45.
    EXPECT_EQ(left.left - w / 2, centred.left);
    EXPECT_EQ(left.left - w, right.left);
    EXPECT_EQ(left.top, centred.top);
    EXPECT_EQ(left.bottom, right.bottom);
}

TEST_F(TtfTextTest, ANumberDrawsAsItsDecimalText) {
    const InkBox as_text = drawn(kAlignCenter, "-1700");
    // The text drawn above is still on the screen and would hide a number that drew nothing.
    SDL_FillRect(screen, nullptr, 0);
    draw_ttf_number(font_, 160, 120, kAlignCenter, -1700, 255, 255, 255);
    const InkBox as_number = ink_on_screen();
    ASSERT_FALSE(as_text.empty());
    EXPECT_EQ(as_text.left, as_number.left);
    EXPECT_EQ(as_text.right, as_number.right);
    EXPECT_EQ(as_text.top, as_number.top);
    EXPECT_EQ(as_text.bottom, as_number.bottom);
}

TEST_F(TtfTextTest, NoFontOrNoTextDrawsNothing) {
    SDL_FillRect(screen, nullptr, 0);
    draw_ttf_text(nullptr, 160, 120, kAlignLeft, "POND", 255, 255, 255);
    // The font is valid here, so the missing text alone must stop the drawing.
    draw_ttf_text(font_, 160, 120, kAlignLeft, nullptr, 255, 255, 255);
    EXPECT_TRUE(ink_on_screen().empty());
}

}  // namespace
