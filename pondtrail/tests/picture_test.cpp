#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "picture.h"
#include "system.h"
#include "tests/support/temp_dir.h"

namespace {

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        SDL_FillRect(screen, nullptr, 0);
        picture_ = make_picture(20, 20, 200, 100, 50);
        colour_ = screen_colour(200, 100, 50);
    }
    void TearDown() override { SDL_FreeSurface(picture_); }

    SDL_Surface* picture_ = nullptr;
    uint32_t colour_ = 0;
};

TEST_F(PictureTest, DrawCenteredPutsTheCentreAtThePoint) {
    draw_centered(picture_, 100, 50);
    EXPECT_EQ(colour_, screen_pixel(90, 40));
    EXPECT_EQ(colour_, screen_pixel(109, 59));
    EXPECT_EQ(0u, screen_pixel(89, 40));
    EXPECT_EQ(0u, screen_pixel(110, 59));
    EXPECT_EQ(0u, screen_pixel(109, 60));
}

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
    SDL_FillRect(screen, nullptr, 0);
    draw_centered(picture_, -10, 120);
    EXPECT_EQ(0u, screen_pixel(0, 120));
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
    const TempDir folder;
    // A PNG signature and a header chunk whose check sum does not match.
    const std::string damaged = std::string("\x89PNG\r\n\x1a\n", 8) +
                                std::string("\0\0\0\x0dIHDR", 8) + std::string(17, '\x55');
    const std::string path = folder.write("damaged.png", damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, load_image(path.c_str()));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    const std::string error = SDL_GetError();
    EXPECT_NE(std::string::npos, error.find("(libpng error: IHDR: CRC error)")) << error;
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

}  // namespace
