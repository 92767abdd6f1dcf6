#include <gtest/gtest.h>

#include "draw_sprites.h"
#include "framework/pictures.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "level_map.h"
#include "shots.h"
#include "sprite_types.h"
#include "startup.h"

using fixture::kSpriteLeftBase;
using fixture::kSpriteRightBase;
using fixture::pixel_at;

namespace {

void expect_pass(const DrawPass& pass, int x, int y, int w, int h, int dx, int dy) {
    EXPECT_EQ(pass.window.x, x);
    EXPECT_EQ(pass.window.y, y);
    if (w >= 0) {
        EXPECT_EQ(pass.window.w, w);
    }
    EXPECT_EQ(pass.window.h, h);
    EXPECT_EQ(pass.dx, dx);
    EXPECT_EQ(pass.dy, dy);
}

// The plans only read the map's size.
using SpritePassTest = DefaultMapSizeTest;

TEST_F(SpritePassTest, ThreePassesNearTheLeftEnd) {
    const DrawPassPlan plan = plan_sprite_passes(100, 500);
    ASSERT_EQ(plan.pass_count, 3);
    expect_pass(plan.passes[0], 0, 398, 260, 205, 60, 0);
    expect_pass(plan.passes[1], 0, 398, -1, 205, 60, 0);
    EXPECT_GT(plan.passes[1].window.x + plan.passes[1].window.w, 32767);  // every x passes
    expect_pass(plan.passes[2], 2500, 398, 2560, 205, 0, 0);
}

TEST_F(SpritePassTest, TwoPassesNearTheRightEnd) {
    const DrawPassPlan plan = plan_sprite_passes(2500, 500);
    ASSERT_EQ(plan.pass_count, 2);
    expect_pass(plan.passes[0], 0, 398, -1, 205, 220, 0);
    expect_pass(plan.passes[1], 2340, 398, 2560, 205, 0, 0);
}

TEST_F(SpritePassTest, OnePassInTheMiddleWithTheTopShift) {
    const DrawPassPlan plan = plan_sprite_passes(1000, 50);
    ASSERT_EQ(plan.pass_count, 1);
    expect_pass(plan.passes[0], 840, 0, 320, 205, 0, 42);
    EXPECT_EQ(plan_sprite_passes(1000, 1850).passes[0].window.h, 172);
}

class SpriteDrawTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        SDL_Rect play{0, 0, 320, 205};
        SDL_SetClipRect(surface(), &play);
        for (int i = 0; i < 3; ++i) {
            frog_table[i].state = 5;
            frog_table[i].dir = 6;
            frog_table[i].frame = 0;
            frog_table[i].y = 500;
        }
        frog_table[0].x = 1000;
        frog_count = 1;
    }
};

TEST_F(SpriteDrawTest, FrogsAcrossTheWrapAreDrawnWhereTheMapShowsThem) {
    frog_table[0].x = 100;
    frog_count = 3;
    frog_table[1].x = 2530;  // centred 30 pixels from the left edge
    frog_table[2].x = 10;    // centred 70 pixels from it, facing left: mirrored
    frog_table[2].dir = 4;
    sprites_draw(surface());
    // Frog rows 94..109 (centre row 102).
    EXPECT_EQ(pixel_at(surface(), 22, 100), kSpriteLeftBase + 5);
    EXPECT_EQ(pixel_at(surface(), 29, 100), kSpriteLeftBase + 5);
    EXPECT_EQ(pixel_at(surface(), 30, 100), kSpriteRightBase + 5);
    EXPECT_EQ(pixel_at(surface(), 21, 100), 0);
    EXPECT_EQ(pixel_at(surface(), 62, 100), kSpriteRightBase + 5);
    EXPECT_EQ(pixel_at(surface(), 70, 100), kSpriteLeftBase + 5);
    EXPECT_EQ(pixel_at(surface(), 152, 94), kSpriteLeftBase + 5);  // the player at the centre
}

TEST_F(SpriteDrawTest, FrogNearTheRightEndSeenFromTheOtherSide) {
    frog_table[0].x = 2500;
    frog_count = 2;
    frog_table[1].x = 20;
    sprites_draw(surface());
    EXPECT_EQ(pixel_at(surface(), 232, 100), kSpriteLeftBase + 5);
    EXPECT_EQ(pixel_at(surface(), 247, 100), kSpriteRightBase + 5);
}

TEST_F(SpriteDrawTest, WindowTestUsesTheCentreAndTheFullSize) {
    frog_count = 3;
    frog_table[1].x = 1160;  // centre 1 pixel past the window's right edge (840 + 320 - 1)
    frog_table[2].x = 833;   // centre 7 pixels left of its left edge: still drawn
    sprites_draw(surface());
    EXPECT_EQ(pixel_at(surface(), 313, 100), 0);
    EXPECT_EQ(pixel_at(surface(), 0, 100), kSpriteRightBase + 5);
}

TEST_F(SpriteDrawTest, ShotsAreCentredAndOnlyDirectionFourIsMirrored) {
    shots[0] = Shot{1000, 450, 0, 0, 27, 7, 0, 0, 9};  // up-left: plain
    shots[1] = Shot{1050, 450, 0, 0, 27, 4, 0, 0, 9};  // left: mirrored
    sprites_draw(surface());
    // Shot centres at screen (160, 52) and (210, 52), 16 x 16 frames.
    EXPECT_EQ(pixel_at(surface(), 152, 52), kSpriteLeftBase + 27);
    EXPECT_EQ(pixel_at(surface(), 167, 52), kSpriteRightBase + 27);
    EXPECT_EQ(pixel_at(surface(), 202, 52), kSpriteRightBase + 27);
    EXPECT_EQ(pixel_at(surface(), 217, 52), kSpriteLeftBase + 27);
}

TEST_F(SpriteDrawTest, ShotIsCentredOnItsOwnFramesSize) {
    FrameRect& frame = sprite_types[26].frames[0];
    frame.w = 8;  // only the left half, 8 x 16
    shots[0] = Shot{1000, 450, 0, 0, 26, 6, 0, 0, 9};
    sprites_draw(surface());
    EXPECT_EQ(pixel_at(surface(), 155, 52), 0);
    EXPECT_EQ(pixel_at(surface(), 156, 52), kSpriteLeftBase + 26);
    EXPECT_EQ(pixel_at(surface(), 163, 52), kSpriteLeftBase + 26);
    EXPECT_EQ(pixel_at(surface(), 164, 52), 0);
}

TEST_F(SpriteDrawTest, PlayersStateSelectsThePaletteOnlyWhenItChanges) {
    sprite_types[22].palette = 1;
    frog_table[0].state = 22;
    sprites_draw(surface());
    EXPECT_EQ(current_palette, 1);
    frog_table[0].state = 5;
    frog_table[0].frame = 1;  // the palette is looked at only on frame 0
    sprites_draw(surface());
    EXPECT_EQ(current_palette, 1);
    frog_table[0].frame = 0;
    sprites_draw(surface());
    EXPECT_EQ(current_palette, 0);
}

TEST_F(SpriteDrawTest, FrameOutsideItsTypeIsNotDrawn) {
    frog_table[0].frame = 7;  // left over from a state written directly
    sprites_draw(surface());
    EXPECT_EQ(pixel_at(surface(), 152, 94), 0);
}

// Tinting changes only the displayed palette: blits onto the screen keep their colour indices.
TEST_F(SpriteDrawTest, TintLeavesTheLogicalPaletteAndBlitsAlone) {
    screen = open_game_screen();
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    show_bmp(screen, "bmp/play.bmp", 1);
    SDL_Color before[256];
    std::copy(screen->format->palette->colors, screen->format->palette->colors + 256, before);
    sprite_types[5].palette = 3;
    SDL_Rect play{0, 0, 320, 205};
    SDL_SetClipRect(screen, &play);
    sprites_draw(screen);
    EXPECT_EQ(current_palette, 3);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(screen->format->palette->colors[i].r, before[i].r) << i;
        EXPECT_EQ(screen->format->palette->colors[i].g, before[i].g) << i;
        EXPECT_EQ(screen->format->palette->colors[i].b, before[i].b) << i;
    }
    SDL_LockSurface(screen);
    EXPECT_EQ(pixel_at(screen, 152, 94), kSpriteLeftBase + 5);
    SDL_UnlockSurface(screen);
}

}  // namespace
