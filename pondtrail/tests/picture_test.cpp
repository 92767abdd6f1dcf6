#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "picture.h"
#include "system.h"
#include "test_support.h"

namespace {

class PondtrailPictureTest : public ::testing::Test {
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

TEST_F(PondtrailPictureTest, DrawCenteredPutsTheCentreAtThePoint) {
    draw_centered(picture_, 100, 50);
    EXPECT_EQ(screen_pixel(90, 40), colour_);
    EXPECT_EQ(screen_pixel(109, 59), colour_);
    EXPECT_EQ(screen_pixel(89, 40), 0u);
    EXPECT_EQ(screen_pixel(110, 59), 0u);
    EXPECT_EQ(screen_pixel(109, 60), 0u);
}

TEST_F(PondtrailPictureTest, OddSizesRoundTheHalfTowardZero) {
    SDL_Surface* odd = make_picture(5, 3, 200, 100, 50);
    draw_centered(odd, 100, 50);  // top left at (98, 49)
    EXPECT_EQ(screen_pixel(98, 49), colour_);
    EXPECT_EQ(screen_pixel(102, 51), colour_);
    EXPECT_EQ(screen_pixel(97, 49), 0u);
    EXPECT_EQ(screen_pixel(98, 48), 0u);
    SDL_FreeSurface(odd);
}

TEST_F(PondtrailPictureTest, PictureThatCannotReachTheScreenIsCulled) {
    // At x = -9 the rightmost column reaches screen x 0; at -10 nothing is drawn.
    draw_centered(picture_, -9, 120);
    EXPECT_EQ(screen_pixel(0, 120), colour_);
    EXPECT_EQ(screen_pixel(1, 120), 0u);
    SDL_FillRect(screen, nullptr, 0);
    draw_centered(picture_, -10, 120);
    EXPECT_EQ(screen_pixel(0, 120), 0u);
    draw_centered(picture_, 329, 120);
    EXPECT_EQ(screen_pixel(319, 120), colour_);
    draw_centered(picture_, 160, -9);
    EXPECT_EQ(screen_pixel(160, 0), colour_);
    draw_centered(picture_, 160, 249);
    EXPECT_EQ(screen_pixel(160, 239), colour_);
}

TEST_F(PondtrailPictureTest, MissingPictureDrawsNothing) {
    draw_centered(nullptr, 100, 100);
    draw_centered_to(nullptr, screen, 100, 100);
    EXPECT_EQ(screen_pixel(100, 100), 0u);
    EXPECT_EQ(picture_width(nullptr), 0);
    EXPECT_EQ(picture_height(nullptr), 0);
}

TEST_F(PondtrailPictureTest, BlackPixelsAreNotDrawn) {
    SDL_Surface* ring = make_picture(3, 3, 200, 100, 50);
    SDL_Rect middle{1, 1, 1, 1};
    SDL_FillRect(ring, &middle, SDL_MapRGB(ring->format, 0, 0, 0));
    fill_screen(10, 200, 10);
    draw_centered(ring, 50, 50);
    EXPECT_EQ(screen_pixel(50, 50), screen_colour(10, 200, 10));
    EXPECT_EQ(screen_pixel(49, 49), colour_);
    SDL_FreeSurface(ring);
}

TEST_F(PondtrailPictureTest, LoadImageMakesBlackTransparentInTheDisplayFormat) {
    SDL_Surface* source = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(source, nullptr, SDL_MapRGB(source->format, 250, 250, 250));
    SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(source, &corner, SDL_MapRGB(source->format, 0, 0, 0));
    const std::string path = "/tmp/pondtrail-load-image-test.bmp";
    ASSERT_EQ(SDL_SaveBMP(source, path.c_str()), 0);
    SDL_FreeSurface(source);

    SDL_Surface* loaded = load_image(path.c_str());
    std::remove(path.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 4);
    EXPECT_EQ(loaded->format->BitsPerPixel, screen->format->BitsPerPixel);
    EXPECT_NE(loaded->flags & SDL_SRCCOLORKEY, 0u);
    fill_screen(10, 200, 10);
    draw_centered(loaded, 2, 1);  // top left at (0, 0)
    EXPECT_EQ(screen_pixel(0, 0), screen_colour(10, 200, 10));
    EXPECT_EQ(screen_pixel(1, 0), screen_colour(250, 250, 250));
    SDL_FreeSurface(loaded);
}

TEST_F(PondtrailPictureTest, LoadImageOfAMissingFileGivesNoPicture) {
    EXPECT_EQ(load_image("/tmp/pondtrail-no-such-picture.png"), nullptr);
}

TEST_F(PondtrailPictureTest, CreateSurfaceGivesAKeyedDisplayFormatSurface) {
    SDL_Surface* created = create_surface(320, 240);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->w, 320);
    EXPECT_EQ(created->h, 240);
    EXPECT_EQ(created->format->BitsPerPixel, 16);
    EXPECT_NE(created->flags & SDL_SRCCOLORKEY, 0u);
    free_surface(created);
}

TEST_F(PondtrailPictureTest, Pixel16AddressesRowsByPitch) {
    SDL_Surface* surface = make_picture(7, 5, 0, 0, 0);  // an odd width pads the rows
    put_pixel16(surface, 3, 4, 0x1234);
    EXPECT_EQ(get_pixel16(surface, 3, 4), 0x1234);
    const uint16_t* pixels = static_cast<const uint16_t*>(surface->pixels);
    EXPECT_EQ(pixels[3 + 4 * surface->pitch / 2], 0x1234);
    EXPECT_EQ(get_pixel16(surface, 2, 4), 0);
    SDL_FreeSurface(surface);
}

TEST_F(PondtrailPictureTest, BlitPartCopiesTheSourceRectangle) {
    SDL_Surface* source = make_picture(10, 10, 200, 100, 50);
    SDL_Rect corner{5, 5, 5, 5};
    SDL_FillRect(source, &corner, SDL_MapRGB(source->format, 20, 220, 20));
    blit_part(source, 5, 5, screen, 100, 100, 2, 2);
    EXPECT_EQ(screen_pixel(100, 100), screen_colour(20, 220, 20));
    EXPECT_EQ(screen_pixel(101, 101), screen_colour(20, 220, 20));
    EXPECT_EQ(screen_pixel(102, 100), 0u);
    SDL_Rect whole{0, 0, 1, 1};
    blit_part_to_screen(source, whole, 0, 0);
    EXPECT_EQ(screen_pixel(0, 0), colour_);
    SDL_FreeSurface(source);
}

}  // namespace
