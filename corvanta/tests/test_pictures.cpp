// corvanta's picture forms: the mirrored blit, the point test, whole pictures and the pictures
// the game cannot play without.
#include <cstdio>

#include <gtest/gtest.h>

#include "font.h"
#include "framework/pictures.h"
#include "game_state.h"
#include "picture_variants.h"
#include "startup.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "world_builder.h"

namespace {

using world_builder::fill_rgb;
using world_builder::pixel_rgb;
using world_builder::rgb_surface;

class PictureTest : public DrawingTest {
protected:
    // As a member it is set up before SetUp runs and removed after TearDown, so the directory is
    // there for the whole test.
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(PictureTest, AFlippedSpriteCoversItsWidthWithTheLastColumnFirst) {
    SDL_Surface* source = rgb_surface(24, 4, 0x000000);
    fill_rgb(source, 0, 0, 1, 4, 0x112233);   // column 0
    fill_rgb(source, 23, 0, 1, 4, 0xAABBCC);  // column 23
    SDL_Surface* target = rgb_surface(200, 10, 0xFFFFFF);
    SDL_Rect from = {0, 0, 24, 4};
    SDL_Rect to = {100, 2, 0, 0};
    EXPECT_EQ(0, blit_flipped(source, &from, target, &to));
    // A part 24 wide placed at x 100 covers 100 to 123: source column 23 comes first, and column 0
    // lands at 100 + 23 = 123. The pixels at 99 and 124 must stay white.
    EXPECT_EQ(0xAABBCCu, pixel_rgb(target, 100, 2));
    EXPECT_EQ(0x112233u, pixel_rgb(target, 123, 5));
    EXPECT_EQ(0xFFFFFFu, pixel_rgb(target, 99, 2));
    EXPECT_EQ(0xFFFFFFu, pixel_rgb(target, 124, 2));
    // A part without width has no columns to draw, and that counts as success, not as an error.
    SDL_Rect empty = {0, 0, 0, 4};
    EXPECT_EQ(0, blit_flipped(source, &empty, target, &to));
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

TEST_F(PictureTest, AFlippedBlitStopsAtTheFirstFailingColumn) {
    SDL_Surface* target = rgb_surface(50, 10, 0xFFFFFF);
    SDL_Rect from = {0, 0, 8, 4};
    SDL_Rect to = {10, 0, 0, 0};
    // SDL refuses a blit from a null surface with -1, and the flipped blit hands that result on to
    // its caller.
    EXPECT_EQ(-1, blit_flipped(nullptr, &from, target, &to));
    SDL_FreeSurface(target);
}

// From the sheet's mirror image, one blit draws what the column blits draw, keyed pixels left
// out, for parts that reach past each edge of the sheet and places past each edge of the screen.
TEST_F(PictureTest, AFlippedSpriteFromTheMirrorImageDrawsTheSameColumns) {
    SDL_Surface* sheet = rgb_surface(40, 12, 0xFF55D5);
    // Stripes two wide every three columns leave keyed gaps between them. Each has its own colour
    // and a top that varies with x % 5, so a shifted, unflipped or upside-down result would
    // differ.
    for (int x = 0; x < 40; x += 3)
        fill_rgb(sheet, x, x % 5, 2, 12 - x % 5, 0x010203 * static_cast<uint32_t>(x + 1));
    set_game_colour_key(sheet);
    SDL_Surface* mirror = make_mirror_image(sheet);
    ASSERT_NE(nullptr, mirror);
    // The sheet is 40 x 12: the third part starts 6 columns left of it, and the last runs to
    // column 50 and starts 3 rows above it. The places push the sprite past the left, the right
    // and bottom, and the top of a 320 x 240 target.
    const SDL_Rect parts[] = {{0, 0, 40, 12}, {5, 2, 20, 8}, {-6, 0, 20, 12}, {30, -3, 20, 12}};
    const Sint16 places[][2] = {{10, 10}, {-12, 3}, {300, 230}, {150, -5}};
    int differing = 0;
    for (const SDL_Rect& part : parts) {
        for (const auto& place : places) {
            SDL_Surface* by_columns = rgb_surface(320, 240, 0x336699);
            SDL_Surface* by_mirror = rgb_surface(320, 240, 0x336699);
            SDL_Rect from = part;
            SDL_Rect to = {place[0], place[1], 0, 0};
            // Without a mirror image the blit works column by column; with one as the last
            // argument it draws in a single blit. Both calls share the same rectangles, so the
            // comparison also relies on the first call leaving them unchanged.
            EXPECT_EQ(0, blit_flipped(sheet, &from, by_columns, &to));
            EXPECT_EQ(0, blit_flipped(sheet, &from, by_mirror, &to, mirror));
            for (int y = 0; y < 240; ++y) {
                for (int x = 0; x < 320; ++x) {
                    // The first differing pixel ends the test, which keeps one misplaced sprite
                    // from reporting thousands of mismatches.
                    ASSERT_EQ(pixel_rgb(by_columns, x, y), pixel_rgb(by_mirror, x, y))
                        << x << "," << y << " of part " << part.x << "," << part.y << " at "
                        << place[0] << "," << place[1];
                    // Counts what was drawn over the background, since two targets left blank
                    // would also compare equal.
                    differing += pixel_rgb(by_columns, x, y) != 0x336699 ? 1 : 0;
                }
            }
            SDL_FreeSurface(by_columns);
            SDL_FreeSurface(by_mirror);
        }
    }
    EXPECT_GT(differing, 500);  // the blits drew
    SDL_FreeSurface(mirror);
    SDL_FreeSurface(sheet);
}

TEST(PointInside, IsStrictlyInside) {
    // The last two numbers are the right and bottom corners, not a size: x 29 is inside and 30 is
    // not. A point on any of the four edges counts as outside.
    const CornerRect r = corner_rect(10, 20, 30, 40);
    EXPECT_EQ(1, point_inside(11, 21, r));
    EXPECT_EQ(1, point_inside(29, 39, r));
    EXPECT_EQ(0, point_inside(10, 25, r));
    EXPECT_EQ(0, point_inside(30, 25, r));
    EXPECT_EQ(0, point_inside(15, 20, r));
    EXPECT_EQ(0, point_inside(15, 40, r));
}

TEST_F(PictureTest, AWholePictureIsShownAtTheTopLeft) {
    SDL_Surface* picture = rgb_surface(320, 240, 0x336699);
    // The marked last pixel shows that the picture is neither shifted nor cut off at the far
    // corner.
    fill_rgb(picture, 319, 239, 1, 1, 0x010203);
    ASSERT_EQ(0, SDL_SaveBMP(picture, "shown.bmp"));
    SDL_FreeSurface(picture);
    show_picture(screen, "shown.bmp");
    EXPECT_EQ(0x336699u, pixel_rgb(screen, 0, 0));
    EXPECT_EQ(0x010203u, pixel_rgb(screen, 319, 239));
}

TEST_F(PictureTest, AMissingPictureEndsTheGameWithStatusZero) {
    // The call ends the process, so EXPECT_EXIT runs it in a child and the test goes on. The
    // status is 0 even though the load failed; the message is what tells the two apart.
    EXPECT_EXIT(show_picture(screen, "bmp/help.bmp"), testing::ExitedWithCode(0),
                "^Error loading bmp/help.bmp: ");
    EXPECT_EXIT(font_load(), testing::ExitedWithCode(0), "^Error loading bmp/alpha.bmp: ");
    EXPECT_EXIT(load_sheets(), testing::ExitedWithCode(0), "^Error loading bmp/fish.bmp: ");
    // SDL_SaveBMP does not create directories, so this file is written first to bring bmp/ into
    // being; its content does not matter.
    write_file("bmp/keep", "");
    SDL_Surface* sheet = rgb_surface(32, 240, 0xFF55D5);
    ASSERT_EQ(0, SDL_SaveBMP(sheet, "bmp/fish.bmp"));
    SDL_FreeSurface(sheet);
    // The fish sheet is loaded before the backdrop: with the sheet now in place, the message names
    // the next picture.
    EXPECT_EXIT(load_sheets(), testing::ExitedWithCode(0), "^Error loading bmp/agua2.bmp: ");
}

TEST_F(PictureTest, TheFontAndSheetTakeTheKeyColourAndAReloadReplacesTheFont) {
    write_file("bmp/keep", "");
    SDL_Surface* font = rgb_surface(339, 42, 0xFF55D5);
    ASSERT_EQ(0, SDL_SaveBMP(font, "bmp/alpha.bmp"));
    SDL_FreeSurface(font);
    font_free();
    font_load();
    ASSERT_NE(nullptr, font_surface);
    EXPECT_TRUE(font_surface->flags & SDL_SRCCOLORKEY);
    // The reload frees the picture it replaces: the test holds a reference of its own to see it.
    SDL_Surface* old = font_surface;
    const int references = old->refcount;  // the game's, and the load gate's own
    // SDL_FreeSurface lowers the count and releases the surface at zero. The extra reference keeps
    // the old surface readable after the reload, and its address from being reused, so that
    // comparing the two pointers means something.
    ++old->refcount;
    font_reload();
    ASSERT_NE(nullptr, font_surface);
    EXPECT_NE(old, font_surface);
    // Back to the number from before the extra reference: the reload gave up exactly one.
    EXPECT_EQ(references, old->refcount);
    SDL_FreeSurface(old);
    EXPECT_TRUE(font_surface->flags & SDL_SRCCOLORKEY);
    // When the picture has gone, a reload keeps the font it had.
    std::remove("bmp/alpha.bmp");
    SDL_Surface* before = font_surface;
    font_reload();
    EXPECT_EQ(before, font_surface);
}

TEST_F(PictureTest, TheSheetComesWithItsKeyAndItsMirrorImage) {
    write_file("bmp/keep", "");
    SDL_Surface* sheet = rgb_surface(30, 8, 0xFF55D5);
    fill_rgb(sheet, 2, 0, 3, 8, 0x123456);
    ASSERT_EQ(0, SDL_SaveBMP(sheet, "bmp/fish.bmp"));
    // load_sheets ends the game if either picture is missing, so the same small image stands in as
    // the backdrop.
    ASSERT_EQ(0, SDL_SaveBMP(sheet, "bmp/agua2.bmp"));
    SDL_FreeSurface(sheet);
    load_sheets();
    ASSERT_NE(nullptr, fish_sheet);
    ASSERT_NE(nullptr, fish_sheet_mirror);
    EXPECT_TRUE(fish_sheet->flags & SDL_SRCCOLORKEY);
    EXPECT_TRUE(fish_sheet_mirror->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(fish_sheet->format->colorkey, fish_sheet_mirror->format->colorkey);
    // In a sheet 30 wide, column x goes to 29 - x: the stripe over columns 2 to 4 lands on 25 to
    // 27, and column 2 of the mirror image shows the key colour from column 27.
    EXPECT_EQ(0x123456u, pixel_rgb(fish_sheet_mirror, 25, 3));
    EXPECT_EQ(0xFF55D5u, pixel_rgb(fish_sheet_mirror, 2, 3));
    // These are globals that outlive the test, so they are freed and then cleared; a pointer left
    // behind would lead later code to a freed surface.
    for (SDL_Surface** loaded : {&fish_sheet, &fish_sheet_mirror, &backdrop}) {
        SDL_FreeSurface(*loaded);
        *loaded = nullptr;
    }
}

}  // namespace
