/*
 * Checks how pictures are loaded, keyed and drawn, mostly by drawing on a small test screen and
 * reading pixels back. The fixture starts each test on a black screen, where a pixel of 0 means
 * nothing was drawn; tests about transparency lay down another background before drawing, since on
 * black a skipped pixel and a drawn black one look alike. Loading tests write a file into a
 * temporary folder and inspect the surface that load_image returns. The later tests build
 * patterned surfaces and compare them whole, against SDL's own blit or against a plain draw.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "picture.h"
#include "platform/surface_copy.h"
#include "system.h"
#include "tests/support/temp_dir.h"

namespace {

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: the fill and screen_colour below work on the screen it sets up.
        start_test_video();
        SDL_FillRect(screen, nullptr, 0);
        picture_ = make_picture(20, 20, 200, 100, 50);
        colour_ = screen_colour(200, 100, 50);
    }
    void TearDown() override { SDL_FreeSurface(picture_); }

    SDL_Surface* picture_ = nullptr;
    // The picture's colour as a pixel value of the screen, so it compares directly with
    // screen_pixel.
    uint32_t colour_ = 0;
};

// Half of 20 is 10, so the top left lands at (90, 40) and the picture covers x 90 to 109 and y 40
// to 59. The checks take two opposite corners and the pixels just past them.
TEST_F(PictureTest, DrawCenteredPutsTheCentreAtThePoint) {
    draw_centered(picture_, 100, 50);
    EXPECT_EQ(colour_, screen_pixel(90, 40));
    EXPECT_EQ(colour_, screen_pixel(109, 59));
    EXPECT_EQ(0u, screen_pixel(89, 40));
    EXPECT_EQ(0u, screen_pixel(110, 59));
    EXPECT_EQ(0u, screen_pixel(109, 60));
}

// 5 / 2 is 2 and 3 / 2 is 1, so the picture covers x 98 to 102 and y 49 to 51.
TEST_F(PictureTest, OddSizesRoundTheHalfTowardZero) {
    SDL_Surface* odd = make_picture(5, 3, 200, 100, 50);
    draw_centered(odd, 100, 50);  // top left at (98, 49)
    EXPECT_EQ(colour_, screen_pixel(98, 49));
    EXPECT_EQ(colour_, screen_pixel(102, 51));
    EXPECT_EQ(0u, screen_pixel(97, 49));
    EXPECT_EQ(0u, screen_pixel(98, 48));
    SDL_FreeSurface(odd);
}

TEST_F(PictureTest, PictureThatCannotReachTheScreenIsCulled) {
    // At x = -9 the rightmost column reaches screen x 0; at -10 nothing is drawn.
    draw_centered(picture_, -9, 120);
    EXPECT_EQ(colour_, screen_pixel(0, 120));
    EXPECT_EQ(0u, screen_pixel(1, 120));
    // Wipes the column drawn at x = -9, which would otherwise still be there for the check at -10.
    SDL_FillRect(screen, nullptr, 0);
    draw_centered(picture_, -10, 120);
    EXPECT_EQ(0u, screen_pixel(0, 120));
    // The same limit at the other edges: the left column starts at 329 - 10 = 319, and for y = 249
    // the top row is 239, the last of the screen. No wipe is needed between these draws, as each
    // check reads a pixel the earlier ones did not touch.
    draw_centered(picture_, 329, 120);
    EXPECT_EQ(colour_, screen_pixel(319, 120));
    draw_centered(picture_, 160, -9);
    EXPECT_EQ(colour_, screen_pixel(160, 0));
    draw_centered(picture_, 160, 249);
    EXPECT_EQ(colour_, screen_pixel(160, 239));
}

TEST_F(PictureTest, MissingPictureDrawsNothing) {
    draw_centered(nullptr, 100, 100);
    draw_centered_to(nullptr, screen, 100, 100);
    EXPECT_EQ(0u, screen_pixel(100, 100));
    EXPECT_EQ(0, picture_width(nullptr));
    EXPECT_EQ(0, picture_height(nullptr));
}

// The 3 by 3 picture has its top left at (49, 49), so its black middle falls on (50, 50), where
// the green background must still show.
TEST_F(PictureTest, BlackPixelsAreNotDrawn) {
    SDL_Surface* ring = make_picture(3, 3, 200, 100, 50);
    SDL_Rect middle{1, 1, 1, 1};
    SDL_FillRect(ring, &middle, SDL_MapRGB(ring->format, 0, 0, 0));
    fill_screen(10, 200, 10);
    draw_centered(ring, 50, 50);
    EXPECT_EQ(screen_colour(10, 200, 10), screen_pixel(50, 50));
    EXPECT_EQ(colour_, screen_pixel(49, 49));
    SDL_FreeSurface(ring);
}

TEST_F(PictureTest, LoadImageMakesBlackTransparentInTheDisplayFormat) {
    SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 250, 250, 250));
    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(source, &corner, SDL_MapRGB(source->format, 0, 0, 0));
    // The folder has to outlive the load below, which reads the file from it.
    const TempDir folder;
    const std::string path = folder.file("picture.bmp");
    ASSERT_EQ(0, SDL_SaveBMP(source, path.c_str()));
    SDL_FreeSurface(source);

    SDL_Surface* loaded = load_image(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(4, loaded->w);
    EXPECT_EQ(screen->format->BitsPerPixel, loaded->format->BitsPerPixel);
    EXPECT_NE(loaded->flags & SDL_SRCCOLORKEY, 0u);
    fill_screen(10, 200, 10);
    draw_centered(loaded, 2, 1);  // top left at (0, 0)
    EXPECT_EQ(screen_colour(10, 200, 10), screen_pixel(0, 0));
    EXPECT_EQ(screen_colour(250, 250, 250), screen_pixel(1, 0));
    SDL_FreeSurface(loaded);
}

TEST_F(PictureTest, LoadImageOfAMissingFileGivesNoPicture) {
    const TempDir empty;
    EXPECT_EQ(nullptr, load_image(empty.file("no-such-picture.png").c_str()));
}

TEST_F(PictureTest, ADamagedPngSaysWhyInSdlsErrorAndNothingOnStandardError) {
    // The lengths are given because the header text holds zero bytes, at which a plain C string
    // would end. The 17 filler bytes stand for the 13 bytes of header data, the length the chunk
    // declares, and its 4 bytes of check sum.
    const TempDir folder;
    // A PNG signature and a header chunk whose check sum does not match.
    const std::string damaged = std::string("\x89PNG\r\n\x1a\n", 8) +
                                std::string("\0\0\0\x0dIHDR", 8) + std::string(17, '\x55');
    const std::string path = folder.write("damaged.png", damaged);
    // Capturing starts before the load and covers the whole process's standard error, so a line
    // printed by a C library would be seen too.
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, load_image(path.c_str()));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    // Copied at once, since SDL keeps the message in a buffer that a later error overwrites.
    const std::string error = SDL_GetError();
    // The gate finds the damage before libpng would (and joins libpng's line to SDL's error when
    // libpng finds one): one cause, in SDL's error.
    EXPECT_NE(std::string::npos, error.find("CRC")) << error;
}

TEST_F(PictureTest, CreateSurfaceGivesAKeyedDisplayFormatSurface) {
    SDL_Surface* created = create_surface(320, 240);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(320, created->w);
    EXPECT_EQ(240, created->h);
    EXPECT_EQ(16, created->format->BitsPerPixel);
    EXPECT_NE(created->flags & SDL_SRCCOLORKEY, 0u);
    free_surface(created);
}

TEST_F(PictureTest, Pixel16AddressesRowsByPitch) {
    SDL_Surface* surface = make_picture(7, 5, 0, 0, 0);  // an odd width pads the rows
    put_pixel16(surface, 3, 4, 0x1234);
    EXPECT_EQ(0x1234, get_pixel16(surface, 3, 4));
    const uint16_t* pixels = static_cast<const uint16_t*>(surface->pixels);
    // The pitch counts bytes, so it is halved to step in 16-bit pixels. SDL pads the 14 bytes of 7
    // pixels to 16, which puts (3, 4) at 3 + 4 * 8 = 35; stepping by the width would give 31.
    EXPECT_EQ(0x1234, pixels[3 + 4 * surface->pitch / 2]);
    EXPECT_EQ(0, get_pixel16(surface, 2, 4));
    SDL_FreeSurface(surface);
}

TEST_F(PictureTest, BlitPartCopiesTheSourceRectangle) {
    SDL_Surface* source = make_picture(10, 10, 200, 100, 50);
    SDL_Rect corner{5, 5, 5, 5};
    SDL_FillRect(source, &corner, SDL_MapRGB(source->format, 20, 220, 20));
    blit_part(source, 5, 5, screen, 100, 100, 2, 2);
    EXPECT_EQ(screen_colour(20, 220, 20), screen_pixel(100, 100));
    EXPECT_EQ(screen_colour(20, 220, 20), screen_pixel(101, 101));
    EXPECT_EQ(0u, screen_pixel(102, 100));
    SDL_Rect whole{0, 0, 1, 1};
    blit_part_to_screen(source, whole, 0, 0);
    EXPECT_EQ(colour_, screen_pixel(0, 0));
    SDL_FreeSurface(source);
}

// A 16-bit surface in the screen's format whose every pixel differs from its neighbours; with
// `holes`, every third pixel is black (0), the key colour of the game's pictures.
SDL_Surface* make_pattern(int w, int h, bool holes, uint16_t seed) {
    // Takes its masks from the screen, so the test video must be running. The caller frees the
    // surface.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, screen->format->Rmask,
                                                screen->format->Gmask, screen->format->Bmask, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool hole = holes && (x + 2 * y) % 3 == 0;
            const uint16_t value = static_cast<uint16_t>(seed + 1 + x * 31 + y * 977);
            // Zero is kept for the holes. On a large surface the value wraps past 65535 and could
            // come out as 0, so it becomes 1 then.
            put_pixel16(surface, x, y, hole ? 0 : (value == 0 ? 1 : value));
        }
    }
    return surface;
}

// Reads only the visible pixels, row by row, so the padding at the end of rows never affects a
// comparison.
std::vector<uint16_t> pixels_of(SDL_Surface* surface) {
    std::vector<uint16_t> pixels;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(get_pixel16(surface, x, y));
    return pixels;
}

// blit_part copies unkeyed pictures itself (platform/surface_copy.h, tested there against SDL's
// blit) and leaves keyed ones to SDL: either way the pixels of SDL's blit.
TEST_F(PictureTest, BlitPartClipsAndSkipsTheKeyAsSdlsBlitDoes) {
    struct Case {
        const char* what;
        int sx, sy, tx, ty, w, h;
        SDL_Rect clip;  // the target's clip rectangle
    };
    const SDL_Rect all{0, 0, 40, 30};
    // Worked example, "both sides clipped": 12 by 9 from (-2, 0) to (36, -1). The two columns left
    // of the picture move the target to x 38, where 2 columns fit before 40; the row above the
    // target is lost. What remains is 2 by 8 pixels, from (0, 1) to (38, 0).
    const Case cases[] = {
        {"inside", 2, 1, 10, 8, 5, 5, all},
        {"source left and top of the picture", -3, -2, 10, 8, 6, 5, all},
        {"source right and below the picture", 9, 6, 10, 8, 5, 5, all},
        {"source wholly outside", 12, 0, 10, 8, 5, 5, all},
        {"source larger than the picture", -4, -4, 0, 0, 30, 30, all},
        {"target left and top", 0, 0, -3, -4, 6, 6, all},
        {"target right and below", 0, 0, 37, 27, 6, 6, all},
        {"target wholly outside", 0, 0, 40, 0, 6, 6, all},
        {"both sides clipped", -2, 0, 36, -1, 12, 9, all},
        {"smaller clip rectangle", 0, 0, 8, 6, 12, 9, SDL_Rect{10, 7, 5, 3}},
        {"empty rectangle", 0, 0, 5, 5, 0, 4, all},
        {"corners wrap as SDL_Rect's fields do", 2, 3, 65536 + 3, 65536 + 2, 5, 5, all},
    };
    for (bool keyed : {false, true}) {
        SDL_Surface* source = make_pattern(12, 9, keyed, 100);
        if (keyed)
            SDL_SetColorKey(source, SDL_SRCCOLORKEY, 0);
        // Holds in both rounds: a colour key alone does not make can_copy_parts say no.
        ASSERT_TRUE(can_copy_parts(source, screen));
        for (const Case& c : cases) {
            // Both targets start with the same pattern, so the comparison also catches pixels
            // written outside the clipped area or in place of a hole.
            SDL_Surface* by_sdl = make_pattern(40, 30, false, 7);
            SDL_Surface* by_blit_part = make_pattern(40, 30, false, 7);
            for (SDL_Surface* target : {by_sdl, by_blit_part})
                SDL_SetClipRect(target, &c.clip);
            // The reference blit narrows the numbers to SDL_Rect's 16-bit fields, so 65536 + 3
            // becomes 3. blit_part is given the full ints and has to reach the same place.
            SDL_Rect from{static_cast<Sint16>(c.sx), static_cast<Sint16>(c.sy),
                          static_cast<Uint16>(c.w), static_cast<Uint16>(c.h)};
            SDL_Rect to{static_cast<Sint16>(c.tx), static_cast<Sint16>(c.ty), 0, 0};
            SDL_BlitSurface(source, &from, by_sdl, &to);
            blit_part(source, c.sx, c.sy, by_blit_part, c.tx, c.ty, c.w, c.h);
            EXPECT_EQ(pixels_of(by_sdl), pixels_of(by_blit_part))
                << c.what << (keyed ? ", keyed" : "");
            for (SDL_Surface* target : {by_sdl, by_blit_part})
                SDL_FreeSurface(target);
        }
        SDL_FreeSurface(source);
    }
}

// The game's own pictures are pairs the copy takes, and a picture SDL has encoded into runs is
// left to SDL.
TEST_F(PictureTest, TheGamesPicturesAreCopiedUntilSdlEncodesTheirRuns) {
    SDL_Surface* plain = make_pattern(4, 4, false, 0);
    EXPECT_TRUE(can_copy_parts(plain, screen));
    SDL_Surface* run_lengths = make_pattern(4, 4, true, 0);
    SDL_SetColorKey(run_lengths, SDL_SRCCOLORKEY, 0);
    use_run_lengths(run_lengths);
    blit_part(run_lengths, 0, 0, screen, 0, 0, 4, 4);  // SDL encodes the runs at the first blit
    EXPECT_FALSE(can_copy_parts(run_lengths, screen));
    for (SDL_Surface* surface : {plain, run_lengths})
        SDL_FreeSurface(surface);
}

TEST_F(PictureTest, LoadImageKeepsTheKeyOnlyWhenAPixelHoldsIt) {
    struct Case {
        const char* what;
        uint8_t r, g, b;  // the one dark pixel at (0, 0) of a bright picture
        bool keyed;
    };
    const Case cases[] = {
        {"black", 0, 0, 0, true},
        // 16 bits keep 5, 6 and 5 bits of the channels: this colour becomes black there.
        {"black once converted", 7, 3, 7, true},
        {"no black", 8, 4, 8, false},
    };
    for (const Case& c : cases) {
        // Made with 24 bits so that a colour such as (7, 3, 7) reaches the file unchanged and
        // turns black only when load_image converts it: 7 >> 3, 3 >> 2 and 7 >> 3 are all 0, while
        // 8, 4 and 8 each leave 1.
        SDL_Surface* made =
            SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(made, nullptr, SDL_MapRGB(made->format, 250, 250, 250));
        SDL_Rect corner{0, 0, 1, 1};
        SDL_FillRect(made, &corner, SDL_MapRGB(made->format, c.r, c.g, c.b));
        const TempDir folder;
        const std::string path = folder.file("picture.bmp");
        ASSERT_EQ(0, SDL_SaveBMP(made, path.c_str()));
        SDL_FreeSurface(made);

        SDL_Surface* loaded = load_image(path.c_str());
        ASSERT_NE(loaded, nullptr) << c.what;
        EXPECT_EQ(c.keyed, (loaded->flags & SDL_SRCCOLORKEY) != 0) << c.what;
        fill_screen(10, 200, 10);
        draw_centered(loaded, 2, 1);  // top left at (0, 0)
        // A keyed picture lets the green background through at its dark pixel; an unkeyed one
        // shows the pixel itself.
        const uint32_t corner_shown =
            c.keyed ? screen_colour(10, 200, 10) : screen_colour(c.r, c.g, c.b);
        EXPECT_EQ(corner_shown, screen_pixel(0, 0)) << c.what;
        EXPECT_EQ(screen_colour(250, 250, 250), screen_pixel(1, 0)) << c.what;
        SDL_FreeSurface(loaded);
    }
}

TEST_F(PictureTest, RunLengthsDrawTheSamePixels) {
    SDL_Surface* plain = make_pattern(13, 11, true, 40);
    SDL_SetColorKey(plain, SDL_SRCCOLORKEY, 0);
    SDL_Surface* runs = make_pattern(13, 11, true, 40);
    SDL_SetColorKey(runs, SDL_SRCCOLORKEY, 0);
    use_run_lengths(runs);
    // Inside, and cut by each edge of the screen.
    const int places[][2] = {{100, 100}, {2, 50}, {318, 50}, {60, 3}, {60, 237}, {-1, -2}};
    for (const auto& place : places) {
        SDL_Surface* expected_screen = make_pattern(320, 240, false, 3);
        // The same background is laid before each of the two draws, so any difference comes from
        // the drawing alone.
        SDL_BlitSurface(expected_screen, nullptr, screen, nullptr);
        draw_centered(plain, place[0], place[1]);
        const std::vector<uint16_t> expected = pixels_of(screen);
        SDL_BlitSurface(expected_screen, nullptr, screen, nullptr);
        draw_centered(runs, place[0], place[1]);
        EXPECT_EQ(expected, pixels_of(screen)) << place[0] << "," << place[1];
        SDL_FreeSurface(expected_screen);
    }
    // Without this check the test would also pass if both pictures had been drawn the plain way.
    EXPECT_NE(0u, runs->flags & SDL_RLEACCEL);  // SDL encoded the runs at the first blit
    SDL_FreeSurface(plain);
    SDL_FreeSurface(runs);
}

}  // namespace
