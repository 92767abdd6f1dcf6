#include <gtest/gtest.h>

#include <filesystem>

#include "draw_sprites.h"
#include "framework/keypad_direction.h"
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
    EXPECT_EQ(x, pass.window.x);
    EXPECT_EQ(y, pass.window.y);
    if (w >= 0) {
        EXPECT_EQ(w, pass.window.w);
    }
    EXPECT_EQ(h, pass.window.h);
    EXPECT_EQ(dx, pass.dx);
    EXPECT_EQ(dy, pass.dy);
}

// The plans only read the map's size.
using SpritePassTest = DefaultMapSizeTest;

TEST_F(SpritePassTest, ThreePassesNearTheLeftEnd) {
    const DrawPassPlan plan = plan_sprite_passes(100, 500);
    ASSERT_EQ(3, plan.pass_count);
    expect_pass(plan.passes[0], 0, 398, 260, 205, 60, 0);
    expect_pass(plan.passes[1], 0, 398, -1, 205, 60, 0);
    EXPECT_GT(plan.passes[1].window.x + plan.passes[1].window.w, 32767);  // every x passes
    expect_pass(plan.passes[2], 2500, 398, 2560, 205, 0, 0);
}

TEST_F(SpritePassTest, TwoPassesNearTheRightEnd) {
    const DrawPassPlan plan = plan_sprite_passes(2500, 500);
    ASSERT_EQ(2, plan.pass_count);
    expect_pass(plan.passes[0], 0, 398, -1, 205, 220, 0);
    expect_pass(plan.passes[1], 2340, 398, 2560, 205, 0, 0);
}

TEST_F(SpritePassTest, OnePassInTheMiddleWithTheTopShift) {
    const DrawPassPlan plan = plan_sprite_passes(1000, 50);
    ASSERT_EQ(1, plan.pass_count);
    expect_pass(plan.passes[0], 840, 0, 320, 205, 0, 42);
    EXPECT_EQ(172, plan_sprite_passes(1000, 1850).passes[0].window.h);
}

class SpriteDrawTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        SDL_Rect play{0, 0, 320, 205};
        SDL_SetClipRect(surface(), &play);
        for (int i = 0; i < 3; ++i) {
            frog_table[i].state = kStateStanding;
            frog_table[i].dir = kKeypadRight;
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
    frog_table[2].dir = kKeypadLeft;
    sprites_draw(surface());
    // Frog rows 94..109 (centre row 102).
    EXPECT_EQ(kSpriteLeftBase + kStateStanding, pixel_at(surface(), 22, 100));
    EXPECT_EQ(kSpriteLeftBase + kStateStanding, pixel_at(surface(), 29, 100));
    EXPECT_EQ(kSpriteRightBase + kStateStanding, pixel_at(surface(), 30, 100));
    EXPECT_EQ(0, pixel_at(surface(), 21, 100));
    EXPECT_EQ(kSpriteRightBase + kStateStanding, pixel_at(surface(), 62, 100));
    EXPECT_EQ(kSpriteLeftBase + kStateStanding, pixel_at(surface(), 70, 100));
    EXPECT_EQ(kSpriteLeftBase + kStateStanding,
              pixel_at(surface(), 152, 94));  // the player at the centre
}

TEST_F(SpriteDrawTest, FrogNearTheRightEndSeenFromTheOtherSide) {
    frog_table[0].x = 2500;
    frog_count = 2;
    frog_table[1].x = 20;
    sprites_draw(surface());
    EXPECT_EQ(kSpriteLeftBase + kStateStanding, pixel_at(surface(), 232, 100));
    EXPECT_EQ(kSpriteRightBase + kStateStanding, pixel_at(surface(), 247, 100));
}

TEST_F(SpriteDrawTest, WindowTestUsesTheCentreAndTheFullSize) {
    frog_count = 3;
    frog_table[1].x = 1160;  // centre 1 pixel past the window's right edge (840 + 320 - 1)
    frog_table[2].x = 833;   // centre 7 pixels left of its left edge: still drawn
    sprites_draw(surface());
    EXPECT_EQ(0, pixel_at(surface(), 313, 100));
    EXPECT_EQ(kSpriteRightBase + kStateStanding, pixel_at(surface(), 0, 100));
}

TEST_F(SpriteDrawTest, ShotsAreCentredAndOnlyDirectionFourIsMirrored) {
    shots[0] = Shot{1000, 450, 0, 0, kSpitFlight, kKeypadUpLeft, 0, 0, 9};  // plain
    shots[1] = Shot{1050, 450, 0, 0, kSpitFlight, kKeypadLeft, 0, 0, 9};    // mirrored
    sprites_draw(surface());
    // Shot centres at screen (160, 52) and (210, 52), 16 x 16 frames.
    EXPECT_EQ(kSpriteLeftBase + kSpitFlight, pixel_at(surface(), 152, 52));
    EXPECT_EQ(kSpriteRightBase + kSpitFlight, pixel_at(surface(), 167, 52));
    EXPECT_EQ(kSpriteRightBase + kSpitFlight, pixel_at(surface(), 202, 52));
    EXPECT_EQ(kSpriteLeftBase + kSpitFlight, pixel_at(surface(), 217, 52));
}

TEST_F(SpriteDrawTest, ShotIsCentredOnItsOwnFramesSize) {
    FrameRect& frame = sprite_types[kEffectBump].frames[0];
    frame.w = 8;  // only the left half, 8 x 16
    shots[0] = Shot{1000, 450, 0, 0, kEffectBump, kKeypadRight, 0, 0, 9};
    sprites_draw(surface());
    EXPECT_EQ(0, pixel_at(surface(), 155, 52));
    EXPECT_EQ(kSpriteLeftBase + kEffectBump, pixel_at(surface(), 156, 52));
    EXPECT_EQ(kSpriteLeftBase + kEffectBump, pixel_at(surface(), 163, 52));
    EXPECT_EQ(0, pixel_at(surface(), 164, 52));
}

TEST_F(SpriteDrawTest, PlayersStateSelectsThePaletteOnlyWhenItChanges) {
    sprite_types[kStateDead].palette = 1;
    frog_table[0].state = kStateDead;
    sprites_draw(surface());
    EXPECT_EQ(1, current_palette);
    frog_table[0].state = kStateStanding;
    frog_table[0].frame = 1;  // the palette is looked at only on frame 0
    sprites_draw(surface());
    EXPECT_EQ(1, current_palette);
    frog_table[0].frame = 0;
    sprites_draw(surface());
    EXPECT_EQ(0, current_palette);
}

TEST_F(SpriteDrawTest, FrameOutsideItsTypeIsNotDrawn) {
    frog_table[0].frame = 7;  // left over from a state written directly
    sprites_draw(surface());
    EXPECT_EQ(0, pixel_at(surface(), 152, 94));
}

// Tinting changes only the displayed palette: blits onto the screen keep their colour indices.
TEST_F(SpriteDrawTest, TintLeavesTheLogicalPaletteAndBlitsAlone) {
    screen = open_game_screen();
    ASSERT_NE(nullptr, screen) << SDL_GetError();
    show_bmp(screen, "bmp/play.bmp", 1);
    SDL_Color before[256];
    std::copy(screen->format->palette->colors, screen->format->palette->colors + 256, before);
    sprite_types[kStateStanding].palette = 3;
    SDL_Rect play{0, 0, 320, 205};
    SDL_SetClipRect(screen, &play);
    sprites_draw(screen);
    EXPECT_EQ(3, current_palette);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(before[i].r, screen->format->palette->colors[i].r) << i;
        EXPECT_EQ(before[i].g, screen->format->palette->colors[i].g) << i;
        EXPECT_EQ(before[i].b, screen->format->palette->colors[i].b) << i;
    }
    SDL_LockSurface(screen);
    EXPECT_EQ(kSpriteLeftBase + kStateStanding, pixel_at(screen, 152, 94));
    SDL_UnlockSurface(screen);
}

// The mirror image that mirrored frogs and shots are drawn from is the current sheet's, through
// every load, reload and release of the sheet.
void expect_mirror_of_sheet() {
    SDL_Surface* mirror = sprite_sheet_mirror();
    ASSERT_NE(nullptr, mirror);
    ASSERT_EQ(sprite_sheet->w, mirror->w);
    ASSERT_EQ(sprite_sheet->h, mirror->h);
    EXPECT_EQ(sprite_sheet->flags & SDL_SRCCOLORKEY, mirror->flags & SDL_SRCCOLORKEY);
    for (int y = 0; y < sprite_sheet->h; y += 5) {
        for (int x = 0; x < sprite_sheet->w; ++x) {
            ASSERT_EQ(pixel_at(sprite_sheet, sprite_sheet->w - 1 - x, y), pixel_at(mirror, x, y))
                << x << "," << y;
        }
    }
}

// FIX(gribbleton-sheet-leak): a reload frees the sheet it replaces (the test holds a reference of
// its own to see it).
TEST_F(SpriteDrawTest, AReloadFreesTheSheetItReplaces) {
    SDL_Surface* old = sprite_sheet;
    ASSERT_NE(nullptr, old);
    const int references = old->refcount;  // the game's, and the load gate's own
    ++old->refcount;
    sprites_reload();
    EXPECT_NE(old, sprite_sheet);
    EXPECT_EQ(references, old->refcount);
    SDL_FreeSurface(old);
}

TEST_F(SpriteDrawTest, TheMirrorImageFollowsTheSheet) {
    expect_mirror_of_sheet();

    // A reload of another sheet (drawn in one colour, without the key): the mirrored frog shows it.
    fixture::write_bmp("bmp/tank.bmp", 16 * 28, 16, 77, {{SDL_Rect{0, 0, 3, 16}, 78}});
    sprites_reload();
    expect_mirror_of_sheet();
    EXPECT_FALSE(sprite_sheet_mirror()->flags & SDL_SRCCOLORKEY);
    frog_table[0].dir = kKeypadLeft;
    frog_table[0].state = 0;  // type 0: the frame at (0, 0), whose first 3 columns are colour 78
    sprites_draw(surface());
    EXPECT_EQ(77, pixel_at(surface(), 152, 94));
    EXPECT_EQ(78, pixel_at(surface(), 167, 94));  // the frame's left edge, at the right

    // The reload that a new sprite set asks for, at the next draw.
    fixture::write_bmp("bmp/other.bmp", 16 * 28, 16, 90, {{SDL_Rect{0, 0, 2, 16}, 91}});
    std::filesystem::copy_file("bmp/tank.elf", "bmp/other.elf");
    sprites_set_name("other");
    sprites_draw(surface());
    expect_mirror_of_sheet();
    EXPECT_EQ(91, pixel_at(surface(), 167, 94));
    EXPECT_EQ(90, pixel_at(surface(), 165, 94));

    // A sheet put in place other than by set_sprite_sheet has no mirror image: the frog is drawn
    // column by column from it.
    SDL_Surface* own = sprite_sheet;
    sprite_sheet = SDL_ConvertSurface(own, own->format, own->flags);
    EXPECT_EQ(nullptr, sprite_sheet_mirror());
    SDL_FillRect(surface(), nullptr, 0);
    sprites_draw(surface());
    EXPECT_EQ(91, pixel_at(surface(), 167, 94));
    SDL_FreeSurface(sprite_sheet);
    sprite_sheet = own;

    sprites_free();
    EXPECT_EQ(nullptr, sprite_sheet);
    EXPECT_EQ(nullptr, sprite_sheet_mirror());
}

}  // namespace
