#include "platform/pixel_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sdl_events.h"

namespace {

struct Masks {
    uint32_t r, g, b;
};

// Every 16-bit value in a 256 x 256 surface of the given format.
SDL_Surface* all_values(const Masks& m) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 16, m.r, m.g, m.b, 0);
    for (int y = 0; y < 256; ++y) {
        uint16_t* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    y * surface->pitch);
        for (int x = 0; x < 256; ++x)
            row[x] = static_cast<uint16_t>(y * 256 + x);
    }
    return surface;
}

// The table must give exactly what SDL's blit gives: that is what SDL_Flip showed in a window of
// 32-bit pixels before the table took over the conversion.
TEST(PixelTable, ConvertsEverySixteenBitValueAsSdlsBlitDoes) {
    // The table stands in for the classic library's flip only; the compatibility library widens
    // channels its own way and never takes this path.
    if (on_compat_library())
        GTEST_SKIP() << "the table copies the classic library's conversion";
    const Masks sources[] = {{0xF800, 0x07E0, 0x001F}, {0x7C00, 0x03E0, 0x001F}};
    const Masks targets[] = {
        {0xFF0000, 0xFF00, 0xFF}, {0xFF, 0xFF00, 0xFF0000}, {0xFF000000, 0xFF0000, 0xFF00}};
    for (const Masks& from : sources) {
        SDL_Surface* source = all_values(from);
        ASSERT_NE(nullptr, source);
        for (const Masks& to : targets) {
            SDL_Surface* by_sdl =
                SDL_CreateRGBSurface(SDL_SWSURFACE, 256, 256, 32, to.r, to.g, to.b, 0);
            ASSERT_NE(nullptr, by_sdl);
            ASSERT_EQ(0, SDL_BlitSurface(source, nullptr, by_sdl, nullptr));
            const PixelTable16To32 table(*source->format, to.r, to.g, to.b);
            std::vector<uint32_t> converted(256 * 256);
            table.convert(source->pixels, source->pitch, converted.data(), 256 * 4, 256, 256);
            int differences = 0;
            for (int y = 0; y < 256; ++y) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(by_sdl->pixels) + y * by_sdl->pitch);
                for (int x = 0; x < 256; ++x) {
                    const uint16_t value = static_cast<uint16_t>(y * 256 + x);
                    if (row[x] != converted[y * 256 + x] || row[x] != table[value])
                        ++differences;
                }
            }
            EXPECT_EQ(0, differences) << std::hex << from.r << " to " << to.r;
            SDL_FreeSurface(by_sdl);
        }
        SDL_FreeSurface(source);
    }
}

TEST(PixelTable, WidensChannelsWithoutFillingTheLowBits) {
    SDL_Surface* source = all_values({0xF800, 0x07E0, 0x001F});
    const PixelTable16To32 table(*source->format, 0xFF0000, 0xFF00, 0xFF);
    EXPECT_EQ(0xF8FCF8u, table[0xFFFF]);  // white shows as 248, 252, 248
    EXPECT_EQ(0x080000u, table[0x0800]);  // the lowest red step
    EXPECT_EQ(0u, table[0]);
    SDL_FreeSurface(source);
}

TEST(PixelTable, RowsFollowTheirPitches) {
    SDL_Surface* source = all_values({0xF800, 0x07E0, 0x001F});
    const PixelTable16To32 table(*source->format, 0xFF0000, 0xFF00, 0xFF);
    // 3 x 2 pixels from the surface's corner into rows of 5 pixels: the rest stays untouched.
    std::vector<uint32_t> target(10, 0xDEADBEEF);
    table.convert(source->pixels, source->pitch, target.data(), 5 * 4, 3, 2);
    EXPECT_EQ(table[0], target[0]);
    EXPECT_EQ(table[2], target[2]);
    EXPECT_EQ(0xDEADBEEFu, target[3]);
    EXPECT_EQ(table[256], target[5]);
    EXPECT_EQ(table[258], target[7]);
    EXPECT_EQ(0xDEADBEEFu, target[8]);
    SDL_FreeSurface(source);
}

TEST(PixelTable, ChannelsOfEightBitsOnly) {
    EXPECT_TRUE(is_eight_bit_channel(0xFF0000));
    EXPECT_TRUE(is_eight_bit_channel(0xFF));
    EXPECT_TRUE(is_eight_bit_channel(0xFF000000));
    EXPECT_FALSE(is_eight_bit_channel(0));
    EXPECT_FALSE(is_eight_bit_channel(0xF800));
    EXPECT_FALSE(is_eight_bit_channel(0x3FF00000));
    EXPECT_FALSE(is_eight_bit_channel(0xFF00FF));
}

}  // namespace
