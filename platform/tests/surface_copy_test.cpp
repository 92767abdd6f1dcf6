#include "platform/surface_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdl_events.h"

namespace {

constexpr uint32_t kRed = 0xF800;  // 5-6-5, the layout of the games' 16-bit screens
constexpr uint32_t kGreen = 0x07E0;
constexpr uint32_t kBlue = 0x001F;
constexpr uint16_t kKey = 0xF81F;  // magenta

class SurfaceCopy : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

uint16_t* pixel_at(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) +
                                       y * surface->pitch) +
           x;
}

// A 16-bit 5-6-5 surface whose every pixel differs from its neighbours; with `holes`, every
// third pixel holds the key colour.
SDL_Surface* make_pattern(int w, int h, bool holes, uint16_t seed) {
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, kRed, kGreen, kBlue, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool hole = holes && (x + 2 * y) % 3 == 0;
            uint16_t value = static_cast<uint16_t>(seed + 1 + x * 31 + y * 977);
            if (value == kKey)
                ++value;
            *pixel_at(surface, x, y) = hole ? kKey : value;
        }
    }
    return surface;
}

std::vector<uint16_t> pixels_of(SDL_Surface* surface) {
    std::vector<uint16_t> pixels;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            pixels.push_back(*pixel_at(surface, x, y));
    return pixels;
}

struct Case {
    const char* what;
    int sx, sy, tx, ty, w, h;
    SDL_Rect clip;  // the target's clip rectangle
};

const SDL_Rect kWholeTarget{0, 0, 40, 30};

// Rectangles placed across every edge of the 13 x 9 source and the 40 x 30 target.
const Case kCases[] = {
    {"inside", 2, 1, 10, 8, 5, 5, kWholeTarget},
    {"source left and top of the picture", -3, -2, 10, 8, 6, 5, kWholeTarget},
    {"source right and below the picture", 9, 6, 10, 8, 5, 5, kWholeTarget},
    {"source wholly outside", 13, 0, 10, 8, 5, 5, kWholeTarget},
    {"source larger than the picture", -4, -4, 0, 0, 30, 30, kWholeTarget},
    {"target left and top", 0, 0, -3, -4, 6, 6, kWholeTarget},
    {"target right and below", 0, 0, 37, 27, 6, 6, kWholeTarget},
    {"target wholly outside", 0, 0, 40, 0, 6, 6, kWholeTarget},
    {"target wholly above", 0, 0, 3, -6, 6, 6, kWholeTarget},
    {"both sides clipped", -2, 0, 36, -1, 13, 9, kWholeTarget},
    {"the source clipped, then the target", -3, -1, -2, 25, 12, 9, kWholeTarget},
    {"smaller clip rectangle", 0, 0, 8, 6, 12, 9, SDL_Rect{10, 7, 5, 3}},
    {"clip rectangle cut on every side", -1, -1, 5, 5, 15, 11, SDL_Rect{7, 6, 6, 4}},
    {"empty rectangle", 0, 0, 5, 5, 0, 4, kWholeTarget},
    {"one pixel", 12, 8, 39, 29, 1, 1, kWholeTarget},
    {"corners wrap as SDL_Rect's fields do", 2, 3, 65536 + 3, 65536 + 2, 5, 5, kWholeTarget},
    {"sizes wrap as SDL_Rect's fields do", 1, 1, 4, 4, 65536 + 6, 65536 + 5, kWholeTarget},
};

// copy_part from `source` against SDL's blit from `twin` (a surface made the same way: SDL's blit
// may encode its source into runs, which the copy no longer reads), pixel for pixel, each case.
void expect_copies_as_sdl_blits(SDL_Surface* source, SDL_Surface* twin, const std::string& label) {
    for (const Case& c : kCases) {
        SDL_Surface* by_sdl = make_pattern(40, 30, false, 7);
        SDL_Surface* copied = make_pattern(40, 30, false, 7);
        for (SDL_Surface* target : {by_sdl, copied})
            SDL_SetClipRect(target, &c.clip);
        ASSERT_TRUE(can_copy_parts(source, copied)) << label;
        ASSERT_EQ(0, SDL_LockSurface(copied));
        copy_part(source, c.sx, c.sy, copied, c.tx, c.ty, c.w, c.h);
        SDL_UnlockSurface(copied);
        SDL_Rect from{static_cast<Sint16>(c.sx), static_cast<Sint16>(c.sy),
                      static_cast<Uint16>(c.w), static_cast<Uint16>(c.h)};
        SDL_Rect to{static_cast<Sint16>(c.tx), static_cast<Sint16>(c.ty), 0, 0};
        SDL_BlitSurface(twin, &from, by_sdl, &to);
        EXPECT_EQ(pixels_of(by_sdl), pixels_of(copied)) << c.what << ", " << label;
        for (SDL_Surface* target : {by_sdl, copied})
            SDL_FreeSurface(target);
    }
}

TEST_F(SurfaceCopy, ClipsAndSkipsTheKeyAsSdlsBlitDoes) {
    struct Source {
        const char* what;
        bool keyed;
        Uint32 key_flags;
    };
    const Source sources[] = {
        {"unkeyed", false, 0},
        {"keyed", true, SDL_SRCCOLORKEY},
        // Asked for but not yet encoded: SDL encodes the runs at its first blit of the surface.
        {"keyed, run lengths asked for", true, SDL_SRCCOLORKEY | SDL_RLEACCEL},
    };
    for (const Source& s : sources) {
        // 13 pixels wide: the rows are padded, so the pitch is not twice the width.
        SDL_Surface* source = make_pattern(13, 9, s.keyed, 100);
        SDL_Surface* twin = make_pattern(13, 9, s.keyed, 100);
        if (s.keyed) {
            SDL_SetColorKey(source, s.key_flags, kKey);
            SDL_SetColorKey(twin, s.key_flags, kKey);
        }
        expect_copies_as_sdl_blits(source, twin, s.what);
        SDL_FreeSurface(source);
        SDL_FreeSurface(twin);
    }
}

TEST_F(SurfaceCopy, SdlBlitPartIsSdlsBlitOfTheRectangles) {
    SDL_Surface* source = make_pattern(13, 9, true, 100);
    SDL_SetColorKey(source, SDL_SRCCOLORKEY, kKey);
    for (const Case& c : kCases) {
        SDL_Surface* by_rects = make_pattern(40, 30, false, 7);
        SDL_Surface* by_numbers = make_pattern(40, 30, false, 7);
        for (SDL_Surface* target : {by_rects, by_numbers})
            SDL_SetClipRect(target, &c.clip);
        SDL_Rect from{static_cast<Sint16>(c.sx), static_cast<Sint16>(c.sy),
                      static_cast<Uint16>(c.w), static_cast<Uint16>(c.h)};
        SDL_Rect to{static_cast<Sint16>(c.tx), static_cast<Sint16>(c.ty), 0, 0};
        const int expected = SDL_BlitSurface(source, &from, by_rects, &to);
        EXPECT_EQ(expected, sdl_blit_part(source, c.sx, c.sy, by_numbers, c.tx, c.ty, c.w, c.h))
            << c.what;
        EXPECT_EQ(pixels_of(by_rects), pixels_of(by_numbers)) << c.what;
        for (SDL_Surface* target : {by_rects, by_numbers})
            SDL_FreeSurface(target);
    }
    // A locked target is refused, as SDL refuses it.
    SDL_Surface* locked = make_pattern(40, 30, false, 7);
    ASSERT_EQ(0, SDL_LockSurface(locked));
    EXPECT_EQ(-1, sdl_blit_part(source, 0, 0, locked, 0, 0, 5, 5));
    SDL_UnlockSurface(locked);
    SDL_FreeSurface(locked);
    SDL_FreeSurface(source);
}

// The keyed copy takes a row in blocks of pixels and then the rest: rows of every width from
// every first column, to even and odd places, against SDL's blit.
TEST_F(SurfaceCopy, KeyedRowsOfEveryWidthAsSdlsBlitDoes) {
    SDL_Surface* source = make_pattern(41, 3, true, 300);
    SDL_SetColorKey(source, SDL_SRCCOLORKEY, kKey);
    for (int sx = 0; sx < 9; ++sx) {
        for (int w = 1; sx + w <= source->w; ++w) {
            for (int tx : {0, 3}) {
                SDL_Surface* by_sdl = make_pattern(48, 3, false, 7);
                SDL_Surface* copied = make_pattern(48, 3, false, 7);
                ASSERT_EQ(0, SDL_LockSurface(copied));
                copy_part(source, sx, 0, copied, tx, 0, w, 3);
                SDL_UnlockSurface(copied);
                SDL_Rect from{static_cast<Sint16>(sx), 0, static_cast<Uint16>(w), 3};
                SDL_Rect to{static_cast<Sint16>(tx), 0, 0, 0};
                SDL_BlitSurface(source, &from, by_sdl, &to);
                EXPECT_EQ(pixels_of(by_sdl), pixels_of(copied))
                    << "from column " << sx << ", " << w << " wide, to column " << tx;
                SDL_FreeSurface(by_sdl);
                SDL_FreeSurface(copied);
            }
        }
    }
    SDL_FreeSurface(source);
}

TEST_F(SurfaceCopy, TakesOnlyPlainSixteenBitPairsOfOneFormat) {
    SDL_Surface* plain = make_pattern(4, 4, false, 0);
    SDL_Surface* target = make_pattern(4, 4, false, 0);
    EXPECT_TRUE(can_copy_parts(plain, target));
    EXPECT_FALSE(can_copy_parts(nullptr, target));
    EXPECT_FALSE(can_copy_parts(plain, nullptr));

    SDL_Surface* deep = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    EXPECT_FALSE(can_copy_parts(deep, target));
    EXPECT_FALSE(can_copy_parts(plain, deep));
    SDL_Surface* other_order =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, kBlue, kGreen, kRed, 0);
    EXPECT_FALSE(can_copy_parts(other_order, target));
    SDL_Surface* with_alpha =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0x7C00, 0x03E0, 0x001F, 0x8000);
    SDL_Surface* without_alpha =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0x7C00, 0x03E0, 0x001F, 0);
    SDL_SetAlpha(with_alpha, 0, 255);  // an alpha channel even without SDL_SRCALPHA
    EXPECT_FALSE(can_copy_parts(with_alpha, without_alpha));
    EXPECT_TRUE(can_copy_parts(without_alpha, without_alpha));

    SDL_Surface* blended = make_pattern(4, 4, false, 0);
    SDL_SetAlpha(blended, SDL_SRCALPHA, 128);
    EXPECT_FALSE(can_copy_parts(blended, target));

    for (SDL_Surface* surface : {deep, other_order, with_alpha, without_alpha, blended})
        SDL_FreeSurface(surface);
    SDL_FreeSurface(plain);
    SDL_FreeSurface(target);
}

// SDL 1.2 encodes a keyed surface that asks for run lengths at its first blit and frees its
// pixels: from then on only SDL's blit can draw it.
TEST_F(SurfaceCopy, ASurfaceSdlHasEncodedIntoRunsIsLeftToSdl) {
    if (on_compat_library())
        GTEST_SKIP() << "the compatibility library never encodes a surface into runs";
    SDL_Surface* run_lengths = make_pattern(4, 4, true, 0);
    SDL_Surface* target = make_pattern(4, 4, false, 0);
    SDL_SetColorKey(run_lengths, SDL_SRCCOLORKEY | SDL_RLEACCEL, kKey);
    EXPECT_TRUE(can_copy_parts(run_lengths, target));  // not encoded yet
    SDL_BlitSurface(run_lengths, nullptr, target, nullptr);
    EXPECT_FALSE(can_copy_parts(run_lengths, target));
    SDL_FreeSurface(run_lengths);
    SDL_FreeSurface(target);
}

// SDL's blit refuses a locked surface (-1, nothing drawn): the caller's fallback to it must too.
TEST_F(SurfaceCopy, LockedSurfacesAreLeftToSdl) {
    if (on_compat_library())
        GTEST_SKIP() << "the compatibility library keeps its lock count out of the 1.2 surface";
    SDL_Surface* source = make_pattern(4, 4, false, 0);
    SDL_Surface* target = make_pattern(4, 4, false, 9);
    for (SDL_Surface* locked : {source, target}) {
        ASSERT_EQ(0, SDL_LockSurface(locked));
        EXPECT_FALSE(can_copy_parts(source, target));
        SDL_UnlockSurface(locked);
        EXPECT_TRUE(can_copy_parts(source, target));
    }
    SDL_FreeSurface(source);
    SDL_FreeSurface(target);
}

}  // namespace
