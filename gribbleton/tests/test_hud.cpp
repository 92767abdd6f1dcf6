/*
 * Checks the play clock's text, the two character-to-glyph mappings and the pixels that the HUD
 * puts on an 8-bit surface. The drawing tests load the game first, because that brings in the
 * font, then set globals or add log lines, draw, and read back single pixels. Glyphs differ in
 * colour here, so one pixel tells which glyph landed at a place. Characters are 10 pixels apart,
 * and most samples lie 2 right of and 8 below a character's origin.
 */
#include <gtest/gtest.h>

#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "hud.h"

using fixture::kGlyphColourBase;
using fixture::pixel_at;

namespace {

// Glyph n has the colour base + n, so a wrong character shows up as a wrong colour and not merely
// as a drawn pixel.
uint8_t glyph_colour(int glyph) {
    return static_cast<uint8_t>(kGlyphColourBase + glyph);
}

// The last field steps once in 18 ticks and carries at 60, so a second is 1080 ticks. For 100000:
// one minute (64800) leaves 35200, 32 seconds (34560) leave 640, and 640 / 18 gives 35. The first
// field wraps at 60 too: the largest tick count holds 1104 hours, shown as 24.
TEST(PlayClock, CountsInItsOwnSteps) {
    struct Case {
        uint32_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00:00"},    {100000, "00:01:32:35"}, {3888000, "01:00:00:00"},
        {17, "00:00:00:00"},   {18, "00:00:00:01"},     {1079, "00:00:00:59"},
        {1080, "00:00:01:00"}, {64800, "00:01:00:00"},  {4294967295u, "24:40:21:34"},
    };
    for (const Case& c : cases) {
        char text[16];
        format_play_clock(c.ticks, text, sizeof text);
        EXPECT_STREQ(c.text, text) << c.ticks;
    }
}

// A result of -1 means the set has no glyph for that character. The log set takes lower case, '/'
// and '.', which the drawing set refuses, while a blank has a glyph (39) only in the drawing set.
TEST(TextGlyphs, DrawTextAndLogUseDifferentSets) {
    EXPECT_EQ(0, text_glyph('0'));
    EXPECT_EQ(35, text_glyph('Z'));
    EXPECT_EQ(36, text_glyph(':'));
    EXPECT_EQ(39, text_glyph(' '));
    EXPECT_EQ(-1, text_glyph('a'));
    EXPECT_EQ(-1, text_glyph('/'));
    EXPECT_EQ(-1, text_glyph('.'));
    EXPECT_EQ(10, log_glyph('a'));
    EXPECT_EQ(37, log_glyph('/'));
    EXPECT_EQ(38, log_glyph('.'));
    EXPECT_EQ(-1, log_glyph(' '));
    EXPECT_EQ(-1, log_glyph('-'));
}

class HudTest : public GameTest {};

TEST_F(HudTest, LogRowsStartAtY19NewestFirst) {
    load_game();
    message_log_add("1");
    message_log_add("2");
    message_log_add("3");
    hud_draw(surface());
    // Rows are 19 pixels apart, so the third line added is at y 19 and the first at y 57; the
    // fourth row stays empty.
    EXPECT_EQ(glyph_colour(3), pixel_at(surface(), 12, 19 + 8));
    EXPECT_EQ(glyph_colour(2), pixel_at(surface(), 12, 38 + 8));
    EXPECT_EQ(glyph_colour(1), pixel_at(surface(), 12, 57 + 8));
    EXPECT_EQ(0, pixel_at(surface(), 12, 76 + 8));
}

TEST_F(HudTest, LogShowsLowerCaseWithCapitalsAndSkipsBlanks) {
    load_game();
    message_log_add("now playing: a.b");
    hud_draw(surface());
    const int y = 19 + 8;
    EXPECT_EQ(glyph_colour(text_glyph('N')), pixel_at(surface(), 10 + 2, y));
    EXPECT_EQ(0, pixel_at(surface(), 10 + 30 + 2, y));  // the blank is not drawn
    // The colon is character 11 and the full stop character 14, hence the offsets 110 and 140: the
    // skipped blanks still take up their 10 pixels.
    EXPECT_EQ(glyph_colour(36), pixel_at(surface(), 10 + 110 + 2, y));
    EXPECT_EQ(glyph_colour(38), pixel_at(surface(), 10 + 140 + 2, y));
}

TEST_F(HudTest, DrawTextShowsOnlyColonAndBlanksOfALowerCaseLine) {
    load_game();
    // A background other than 0 tells a transparent or missing glyph from one drawn in colour 0.
    SDL_FillRect(surface(), nullptr, 77);
    draw_text(surface(), 0, 50, "now playing: x", -1);
    EXPECT_EQ(77, pixel_at(surface(), 2, 58));  // 'n' keeps its place empty
    EXPECT_EQ(glyph_colour(36), pixel_at(surface(), 112, 58));
    EXPECT_EQ(77, pixel_at(surface(), 32, 58));  // blank glyph 39 is transparent
}

TEST_F(HudTest, DrawTextPutsTheCursorMarkOverItsCharacter) {
    load_game();
    draw_text(surface(), 31, 210, "AB", 1);
    // The mark starts left of and above its character, at least 2 pixels each way. With cursor
    // index 1 it belongs to 'B' at x 41, so the same spot beside 'A' stays 0.
    EXPECT_EQ(fixture::kCursorColour, pixel_at(surface(), 31 + 10 - 2, 208));
    EXPECT_EQ(0, pixel_at(surface(), 31 - 2, 208));
    EXPECT_EQ(glyph_colour(text_glyph('B')), pixel_at(surface(), 31 + 12, 215));
}

// A glyph blit that fails (here: onto a locked surface) loads the font again, without its colour
// key, so from then on a glyph's background shows.
TEST_F(HudTest, FailedGlyphBlitReloadsTheFontWithoutItsKey) {
    load_game();
    ASSERT_TRUE(font_picture->flags & SDL_SRCCOLORKEY);
    SDL_FillRect(surface(), nullptr, 77);
    draw_text(surface(), 0, 50, " ", -1);
    EXPECT_EQ(77, pixel_at(surface(), 2, 58));  // the blank glyph is transparent

    SDL_LockSurface(surface());
    draw_text(surface(), 0, 50, "A", -1);
    SDL_UnlockSurface(surface());
    ASSERT_NE(nullptr, font_picture);
    EXPECT_FALSE(font_picture->flags & SDL_SRCCOLORKEY);
    draw_text(surface(), 0, 50, " ", -1);
    EXPECT_EQ(kTransparentColour, pixel_at(surface(), 2, 58));
}

TEST_F(HudTest, LineFadesAfter180DrawnFrames) {
    load_game();
    message_log_add("X");
    for (int frame = 0; frame < 180; ++frame) {
        // Without clearing, the glyph of an earlier frame would stay on the surface and the check
        // would pass even if nothing was drawn.
        SDL_FillRect(surface(), nullptr, 0);
        hud_draw(surface());
        ASSERT_EQ(glyph_colour(text_glyph('X')), pixel_at(surface(), 12, 27)) << frame;
    }
    SDL_FillRect(surface(), nullptr, 0);
    hud_draw(surface());
    EXPECT_EQ(0, pixel_at(surface(), 12, 27));
    // Slot 19 holds the newest line; the 181st draw leaves it at 0 and shows nothing.
    EXPECT_EQ(0, message_log[19].timeout);
}

TEST_F(HudTest, TimeoutAbove180IsDropped) {
    load_game();
    message_log_add("X");
    message_log[19].timeout = 300;
    hud_draw(surface());
    EXPECT_EQ(0, message_log[19].timeout);
}

TEST_F(HudTest, LevelClockAndFrogTextsArePlaced) {
    load_game();
    level_number = 4;
    frame_ticks = 100000;  // 00:01:32:35
    frog_table[0].frogs_used = 3;
    hud_draw(surface());
    const int y = 2 + 8;
    EXPECT_EQ(glyph_colour(text_glyph('L')), pixel_at(surface(), 10 + 2, y));
    // The level number is the seventh character from x 10, so it starts at x 70.
    EXPECT_EQ(glyph_colour(4), pixel_at(surface(), 10 + 60 + 2, y));
    // The clock is centred on x 160: 11 characters from x 105.
    EXPECT_EQ(glyph_colour(0), pixel_at(surface(), 105 + 2, y));
    // In "00:01:32:35" characters 3 and 4 are the minutes, 2 is a colon and 10 is the final 5.
    EXPECT_EQ(glyph_colour(0), pixel_at(surface(), 105 + 30 + 2, y));
    EXPECT_EQ(glyph_colour(1), pixel_at(surface(), 105 + 40 + 2, y));
    EXPECT_EQ(glyph_colour(36), pixel_at(surface(), 105 + 20 + 2, y));
    EXPECT_EQ(glyph_colour(5), pixel_at(surface(), 105 + 100 + 2, y));
    // "FROG 3": six characters from x 250, ending at x 310.
    EXPECT_EQ(glyph_colour(text_glyph('F')), pixel_at(surface(), 250, y));
    EXPECT_EQ(glyph_colour(3), pixel_at(surface(), 309, y));
    EXPECT_EQ(0, pixel_at(surface(), 310, y));
    EXPECT_EQ(0, pixel_at(surface(), 249, y));
}

TEST_F(HudTest, StatusStripFillCoversItsRows) {
    load_game();
    status_strip_fill(surface(), 99);
    // Row 194 must keep its 0: the strip begins at row 195 and reaches the bottom right corner of
    // the 320 by 240 picture.
    EXPECT_EQ(0, pixel_at(surface(), 0, 194));
    EXPECT_EQ(99, pixel_at(surface(), 0, 195));
    EXPECT_EQ(99, pixel_at(surface(), 319, 239));
}

}  // namespace
