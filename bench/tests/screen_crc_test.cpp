#include "bench/runner/screen_crc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ScreenCrc, MatchesTheStandardCheckValue) {
    const char* check = "123456789";
    EXPECT_EQ(0xCBF43926u, crc32_update(0, reinterpret_cast<const uint8_t*>(check), 9));
    // Continued in two parts, the same value.
    const uint32_t first = crc32_update(0, reinterpret_cast<const uint8_t*>(check), 4);
    EXPECT_EQ(0xCBF43926u, crc32_update(first, reinterpret_cast<const uint8_t*>(check) + 4, 5));
}

class ScreenCrcSurface : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(ScreenCrcSurface, CountsVisiblePixelsOnlyAndSeesOnePixelChange) {
    // 3 pixels of 2 bytes in a row: a pitch of 8 leaves 2 bytes of padding per row.
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 16, 0xF800, 0x07E0, 0x1F, 0);
    ASSERT_NE(nullptr, surface);
    ASSERT_EQ(8, surface->pitch);
    uint8_t* pixels = static_cast<uint8_t*>(surface->pixels);
    std::memset(pixels, 0x11, 16);
    const uint8_t visible[12] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    const uint32_t expected = crc32_update(0, visible, sizeof visible);
    EXPECT_EQ(expected, surface_crc(surface));

    pixels[6] = 0x77;  // padding
    EXPECT_EQ(expected, surface_crc(surface));
    pixels[8] = 0x12;  // the second row's first pixel
    EXPECT_NE(expected, surface_crc(surface));
    SDL_FreeSurface(surface);
}

}  // namespace
