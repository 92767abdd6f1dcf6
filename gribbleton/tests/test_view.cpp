/*
 * Checks which part of the map is shown around the first frog, first as plans and then as pixels.
 * The plan tests pass a position to plan_level_view or plan_objects_view and compare rectangles,
 * with nothing drawn. The drawing tests place frog_table[0], draw, and read back pixels or
 * animation counters. Their numbers share one geometry: a 2560 x 1920 map that wraps sideways, and
 * a 320 x 205 view starting 160 columns left of the position and, away from the map's top, 102
 * rows above it. The last two tests cover the run-length form of keyed pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "level_map.h"
#include "panel.h"
#include "picture_files.h"
#include "sprite_types.h"
#include "view.h"

using fixture::kTileColourBase;
using fixture::pixel_at;

namespace {

// A screen-sized 8-bit surface of the fixture palette, filled with colour 0.
SDL_Surface* fixture_surface() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 8, 0, 0, 0, 0);
    SDL_Color colours[256];
    // Blits between 8-bit surfaces match colours through the palettes, so the target needs the
    // fixture's colours before pixel values can be compared.
    for (int i = 0; i < 256; ++i)
        colours[i] = fixture::palette_colour(i);
    SDL_SetColors(s, colours, 0, 256);
    SDL_FillRect(s, nullptr, 0);
    return s;
}

// Frees a list of level objects with their frame arrays.
void free_objects(LevelObject*& objects, int32_t count) {
    if (objects == nullptr)
        return;
    for (int32_t i = 0; i <= count; ++i)
        std::free(objects[i].frames);
    std::free(objects);
    objects = nullptr;
}

// Tile colour of map pixel (x, y) in the fixture's tile picture.
uint8_t tile_colour(int x, int y) {
    // The picture is 4 x 4 tiles of 32 pixels and repeats every 128. For (2500, 602) the
    // remainders are 68 and 90, so column 2 and row 2 give kTileColourBase + 10.
    return static_cast<uint8_t>(kTileColourBase + (x % 128) / 32 + 4 * ((y % 128) / 32));
}

void expect_piece(const ViewPiece& piece, int target_x, int target_y, int x, int y, int w, int h) {
    EXPECT_EQ(target_x, piece.target_x);
    EXPECT_EQ(target_y, piece.target_y);
    EXPECT_EQ(x, piece.view.x);
    EXPECT_EQ(y, piece.view.y);
    EXPECT_EQ(w, piece.view.w);
    EXPECT_EQ(h, piece.view.h);
}

// The plans only read the map's size.
using ViewPlanTest = DefaultMapSizeTest;

// Near the top the frog's row is 92, not 102: at y 50 the map's row 0 lands on screen row 92 - 50
// = 42, and the band fills the rows above.
TEST_F(ViewPlanTest, SkyBandAboveTheMapTop) {
    const ViewPlan plan = plan_level_view(1000, 50);
    ASSERT_TRUE(plan.has_sky_band);
    EXPECT_EQ(0, plan.sky_band.y);
    EXPECT_EQ(42, plan.sky_band.h);
    ASSERT_EQ(1, plan.piece_count);
    expect_piece(plan.pieces[0], 0, 42, 840, 0, 320, 205);
}

// At y 95 the level already starts at screen row 0, while the objects still use row 92, which puts
// map row 0 at 92 - 95 = -3.
TEST_F(ViewPlanTest, NoBandJustBelowTheTopButObjectsShiftUp) {
    const ViewPlan level = plan_level_view(1000, 95);
    EXPECT_FALSE(level.has_sky_band);
    expect_piece(level.pieces[0], 0, 0, 840, 0, 320, 205);
    const ViewPlan objects = plan_objects_view(1000, 95);
    expect_piece(objects.pieces[0], 0, -3, 840, 0, 320, 205);
}

// At y 1850 the view starts at map row 1850 - 102 = 1748, leaving 1920 - 1748 = 172 rows; at 1830
// it leaves 192.
TEST_F(ViewPlanTest, BandBelowTheMapBottom) {
    struct Case {
        int16_t py;
        int rows_left, band_y, band_h;
    } cases[] = {
        {1850, 172, 172, 13},  // band down to row 185
        {1830, 192, 192, 13},  // more than 185 rows: band down to row 205
    };
    for (const Case& c : cases) {
        const ViewPlan plan = plan_level_view(1000, c.py);
        ASSERT_TRUE(plan.has_sky_band) << c.py;
        EXPECT_EQ(c.band_y, plan.sky_band.y);
        EXPECT_EQ(c.band_h, plan.sky_band.h);
        EXPECT_EQ(c.rows_left, plan.pieces[0].view.h);
        // The nine objects' view ends at the map's bottom too, without a band.
        EXPECT_EQ(c.rows_left, plan_objects_view(1000, c.py).pieces[0].view.h);
    }
    EXPECT_FALSE(plan_level_view(1000, 1800).has_sky_band);
}

// The view would start at column 100 - 160 = -60, so its first 60 columns come from the map's
// right end, 2500 to 2559, and map column 0 lands on screen column 60.
TEST_F(ViewPlanTest, SplitNearTheLeftEnd) {
    const ViewPlan plan = plan_level_view(100, 500);
    ASSERT_EQ(2, plan.piece_count);
    expect_piece(plan.pieces[0], 60, 0, 0, 398, 260, 205);
    expect_piece(plan.pieces[1], 0, 0, 2500, 398, 60, 205);
}

// The view starts at 2340 and the map ends 220 columns later, so map column 0 continues at screen
// column 220. That piece is also 220 wide although just 100 columns remain on the screen.
TEST_F(ViewPlanTest, SplitNearTheRightEnd) {
    const ViewPlan plan = plan_level_view(2500, 500);
    ASSERT_EQ(2, plan.piece_count);
    expect_piece(plan.pieces[0], 220, 0, 0, 398, 220, 205);
    expect_piece(plan.pieces[1], 0, 0, 2340, 398, 220, 205);
    const ViewPlan objects = plan_objects_view(2500, 500);
    ASSERT_EQ(2, objects.piece_count);
    expect_piece(objects.pieces[1], 0, 0, 2340, 398, 2560, 205);  // the whole map's width
}

// 2400 - 160 + 320 is exactly 2560. The level's plan counts this as reaching the end and adds a
// second piece; the objects' plan does not.
TEST_F(ViewPlanTest, ViewEndingExactlyAtTheMapEndSplitsOnlyForTheLevel) {
    EXPECT_EQ(2, plan_level_view(2400, 500).piece_count);
    EXPECT_EQ(1, plan_objects_view(2400, 500).piece_count);
}

class ViewDrawTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        SDL_SetClipRect(surface(), nullptr);
        SDL_Rect play{0, 0, 320, 205};
        SDL_SetClipRect(surface(), &play);
    }

    // Replaces the level's decor objects by one object at (x, y) with three 16 x 16 frames.
    LevelObject& single_decor(int16_t x, int16_t y, int16_t delay) {
        level_draw(surface());  // loads the level first
        free_objects(decor_objects, decor_count);
        // calloc starts frame and tick at 0, and free_objects can release the memory with
        // std::free.
        decor_objects = static_cast<LevelObject*>(std::calloc(2, sizeof(LevelObject)));
        decor_count = 1;
        LevelObject& object = decor_objects[0];
        object.x = x;
        object.y = y;
        object.w = 16;
        object.h = 16;
        object.frame_count = 3;
        object.delay = delay;
        object_alloc_frames(&object);
        for (int i = 0; i < 3; ++i)
            object_set_frame(&object, i, static_cast<int16_t>(16 * i), 0, 16, 16);
        return object;
    }
};

TEST_F(ViewDrawTest, MapColumnsAcrossTheWrapNearTheLeftEnd) {
    frog_table[0].x = 100;
    frog_table[0].y = 500;
    level_draw(surface());
    EXPECT_EQ(tile_colour(0, 398), pixel_at(surface(), 60, 0));
    EXPECT_EQ(tile_colour(259, 398), pixel_at(surface(), 319, 0));
    EXPECT_EQ(tile_colour(2559, 398), pixel_at(surface(), 59, 0));
    EXPECT_EQ(tile_colour(2500, 398 + 204), pixel_at(surface(), 0, 204));
}

TEST_F(ViewDrawTest, MapColumnsAcrossTheWrapNearTheRightEnd) {
    frog_table[0].x = 2500;
    frog_table[0].y = 500;
    level_draw(surface());
    EXPECT_EQ(tile_colour(2340, 408), pixel_at(surface(), 0, 10));
    EXPECT_EQ(tile_colour(2559, 408), pixel_at(surface(), 219, 10));
    EXPECT_EQ(tile_colour(0, 408), pixel_at(surface(), 220, 10));
    EXPECT_EQ(tile_colour(99, 408), pixel_at(surface(), 319, 10));
}

TEST_F(ViewDrawTest, SkyAboveTheMapAndFrogRowAt92) {
    frog_table[0].x = 1000;
    frog_table[0].y = 50;
    level_draw(surface());
    EXPECT_EQ(252, pixel_at(surface(), 5, 0));
    EXPECT_EQ(252, pixel_at(surface(), 5, 41));
    EXPECT_EQ(tile_colour(840, 0), pixel_at(surface(), 0, 42));
    EXPECT_EQ(tile_colour(840, 50), pixel_at(surface(), 0, 92));
    EXPECT_EQ(tile_colour(840, 162), pixel_at(surface(), 0, 204));
}

TEST_F(ViewDrawTest, SkyBelowTheMapBottom) {
    frog_table[0].x = 1000;
    frog_table[0].y = 1850;
    level_draw(surface());
    EXPECT_EQ(tile_colour(840, 1919), pixel_at(surface(), 0, 171));
    EXPECT_EQ(252, pixel_at(surface(), 0, 172));
    EXPECT_EQ(252, pixel_at(surface(), 0, 184));
}

// With delay 2 a frame lasts four draws. Thirteen draws cover the three frames and the return to
// the first, and pixel (161, 103) lies just inside the object's corner.
TEST_F(ViewDrawTest, ObjectAnimatesEveryDelayPlusTwoFrames) {
    frog_table[0].x = 1000;
    frog_table[0].y = 500;
    single_decor(1000, 500, 2);  // drawn at screen (160, 102)
    std::vector<int> colours;
    for (int frame = 0; frame < 13; ++frame) {
        level_draw(surface());
        colours.push_back(pixel_at(surface(), 161, 103));
    }
    const int expected[13] = {170, 170, 170, 170, 171, 171, 171, 171, 172, 172, 172, 172, 170};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(expected[i], colours[i]) << i;
}

// The view covers map columns 840 to 1159, so the object at 1400 is off screen. The counters start
// at 1 so that a reset to 0 would show as well as an advance.
TEST_F(ViewDrawTest, ObjectOutsideTheViewKeepsItsAnimation) {
    frog_table[0].x = 1000;
    frog_table[0].y = 500;
    LevelObject& object = single_decor(1400, 500, 1);
    object.frame = 1;
    object.tick = 1;
    for (int frame = 0; frame < 10; ++frame)
        level_draw(surface());
    EXPECT_EQ(1, object.frame);
    EXPECT_EQ(1, object.tick);
}

TEST_F(ViewDrawTest, ObjectCutAwayAtTheTopIsNeitherDrawnNorAdvanced) {
    // The nine objects' view begins 3 rows above the map at y 95: an object in map rows 0-2 is
    // gone.
    frog_table[0].x = 1000;
    frog_table[0].y = 95;
    level_draw(surface());
    free_objects(nine_objects, nine_count);
    nine_objects = static_cast<LevelObject*>(std::calloc(2, sizeof(LevelObject)));
    nine_count = 1;
    LevelObject& object = nine_objects[0];
    object.x = 1000;
    object.y = 0;
    object.w = 16;
    object.h = 3;
    object.frame_count = 2;
    object.delay = 1;
    object_alloc_frames(&object);
    objects_draw(surface());
    EXPECT_EQ(0, object.tick);
    object.h = 4;  // one row remains
    // Map row 3 lands on screen row 0, so the object counts as visible and its tick advances.
    objects_draw(surface());
    EXPECT_EQ(1, object.tick);
}

// The tiles and the panel keep SDL's run-length form; the sheets that blits cut small pieces
// from (the sprites, the hands, the decor) do not.
TEST_F(ViewDrawTest, TheTilesAndThePanelKeepRunLengths) {
    level_draw(surface());
    ASSERT_NE(nullptr, tile_picture);
    // SDL 1.2 sets SDL_RLEACCELOK when a colour key asks for run lengths, and SDL_RLEACCEL once a
    // blit has encoded the picture.
    EXPECT_TRUE(tile_picture->flags & SDL_RLEACCELOK);
    EXPECT_TRUE(panel_picture->flags & SDL_RLEACCELOK);
    EXPECT_FALSE(hands_picture->flags & SDL_RLEACCELOK);
    EXPECT_FALSE(sprite_sheet->flags & SDL_RLEACCELOK);
    EXPECT_FALSE(decor_picture->flags & SDL_RLEACCELOK);
}

// A keyed picture in run-length form draws what the plain keyed blit draws, for parts of it cut by
// each edge of the picture and of the target's clip rectangle.
TEST_F(ViewDrawTest, RunLengthsDrawTheKeyedBlitsPixels) {
    fixture::write_bmp("bmp/runs.bmp", 40, 30, 7,
                       {{SDL_Rect{3, 2, 9, 20}, 185},
                        {SDL_Rect{20, 0, 5, 30}, 185},
                        {SDL_Rect{30, 10, 10, 4}, 9},
                        {SDL_Rect{0, 25, 40, 3}, 185}});
    SDL_Surface* plain = load_keyed_picture("bmp/runs.bmp");
    SDL_Surface* runs = load_keyed_picture("bmp/runs.bmp");
    ASSERT_NE(nullptr, plain);
    ASSERT_NE(nullptr, runs);
    use_run_lengths(runs);
    // The third part begins outside the picture's top left and the fourth runs past its bottom
    // right: of its 30 x 30 just 15 x 10 exist.
    const SDL_Rect parts[] = {{0, 0, 40, 30}, {5, 4, 20, 20}, {-4, -3, 30, 20}, {25, 20, 30, 30}};
    // With the clip at columns 2 to 311 and rows 3 to 202, these places cut the whole picture at
    // no edge, the left, the right and bottom, the top, and no edge again.
    const Sint16 places[][2] = {{10, 10}, {-6, 30}, {300, 190}, {100, -12}, {150, 80}};
    for (const SDL_Rect& part : parts) {
        for (const auto& place : places) {
            SDL_Surface* targets[2] = {fixture_surface(), fixture_surface()};
            SDL_Rect clip{2, 3, 310, 200};
            for (SDL_Surface* target : targets) {
                SDL_SetClipRect(target, &clip);
                // SDL_BlitSurface writes the clipped rectangle back into `to`, so each blit gets
                // fresh copies.
                SDL_Rect from = part;
                SDL_Rect to{place[0], place[1], 0, 0};
                SDL_BlitSurface(target == targets[0] ? plain : runs, &from, target, &to);
            }
            for (int y = 0; y < 240; ++y) {
                // Rows are compared one at a time, since the pitch may exceed 320, and over the
                // full height, so pixels written outside the clip rectangle would show too.
                ASSERT_EQ(
                    0, std::memcmp(static_cast<Uint8*>(targets[0]->pixels) + y * targets[0]->pitch,
                                   static_cast<Uint8*>(targets[1]->pixels) + y * targets[1]->pitch,
                                   320))
                    << "row " << y << ", part at " << part.x << "," << part.y << ", place "
                    << place[0] << "," << place[1];
            }
            SDL_FreeSurface(targets[0]);
            SDL_FreeSurface(targets[1]);
        }
    }
    EXPECT_TRUE(runs->flags & SDL_RLEACCEL);  // the blits went through the run-length form
    SDL_FreeSurface(plain);
    SDL_FreeSurface(runs);
}

}  // namespace
