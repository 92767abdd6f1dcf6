/*
 * Checks the picture code against real SDL surfaces: showing a BMP and taking over its palette,
 * the tinted palette variants, filling, mirrored blits and clipping at the top edge. The Pictures
 * fixture opens an 8-bit screen with a grey palette and marks palette_variants with a byte
 * pattern, so that any change shows. Palette calls pass through a linker wrapper into
 * palette_calls, a global list that tests clear just before the call they want to watch. Mirrored
 * blits are compared with pixel values worked out by hand and, for the mirror image, with the
 * column blits.
 */
#include "framework/pictures.h"

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

// The test is linked with --wrap=SDL_SetPalette: every palette change that the framework makes
// passes through here and is recorded, then goes on to SDL.
extern "C" int __real_SDL_SetPalette(SDL_Surface* surface, int flags, SDL_Color* colors, int first,
                                     int count);

namespace {
// One recorded SDL_SetPalette call. The colours are copied, since the caller's array may change or
// go away before the test looks at them.
struct PaletteCall {
    SDL_Surface* surface;
    int flags;
    int first;
    std::vector<SDL_Color> colours;
};
std::vector<PaletteCall> palette_calls;
}  // namespace

// The linker sends calls of SDL_SetPalette here and gives SDL's own function the __real_ name.
// Both need C linkage, or the names would not match what the linker looks for.
extern "C" int __wrap_SDL_SetPalette(SDL_Surface* surface, int flags, SDL_Color* colors, int first,
                                     int count) {
    palette_calls.push_back(
        {surface, flags, first, std::vector<SDL_Color>(colors, colors + count)});
    return __real_SDL_SetPalette(surface, flags, colors, first, count);
}

namespace {

// Leaves out the fourth field, which carries no colour; tests that care about it compare it on
// their own.
bool same_colour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The picture's colours: every component differs between entries, and many are not multiples of 4.
SDL_Color picture_colour(int i) {
    // Entry 1 is (1, 254, 7) and entry 7 is (7, 248, 49). Red alone already makes all 256 entries
    // distinct, so a remapped or shifted palette cannot go unnoticed.
    return SDL_Color{Uint8(i), Uint8(255 - i), Uint8((i * 7) & 0xff), 0};
}

std::vector<SDL_Color> picture_palette(int count = 256) {
    std::vector<SDL_Color> colours;
    for (int i = 0; i < count; ++i)
        colours.push_back(picture_colour(i));
    return colours;
}

// Gives the raw pixel value: a palette index on 8-bit surfaces, a packed colour on 32-bit ones.
// The caller locks the surface first if it needs locking, as the tests do for the screen.
Uint32 pixel_at(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which can be more than the width takes, so the offset must not
    // be worked out from the width.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    switch (s->format->BytesPerPixel) {
    case 1: return row[x];
    case 4: {
        Uint32 v;
        // Copying the four bytes avoids reading a Uint32 through a pointer of another type.
        std::memcpy(&v, row + 4 * x, 4);
        return v;
    }
    default: ADD_FAILURE() << "unexpected pixel size"; return 0;
    }
}

void set_pixel8(SDL_Surface* s, int x, int y, Uint8 value) {
    static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = value;
}

// An 8-bit surface of w x h with the picture palette (its first `colours` entries) and pixel
// (x, y) = (x + 3y) mod 256.
SDL_Surface* make_8bit_surface(int w, int h, int colours = 256) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    std::vector<SDL_Color> palette = picture_palette();
    SDL_SetColors(s, palette.data(), 0, 256);
    // SDL_SaveBMP writes as many colours as the palette claims to have, so lowering the count here
    // is what makes a BMP with a short colour table. The pixels below are taken modulo the same
    // count and stay inside it.
    s->format->palette->ncolors = colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            set_pixel8(s, x, y, Uint8((x + 3 * y) % colours));
    return s;
}

// The assertion returns from this helper alone, not from the test that called it; the test goes on
// with the failure recorded.
void write_8bit_bmp(const char* path, int w, int h, int colours = 256) {
    SDL_Surface* s = make_8bit_surface(w, h, colours);
    ASSERT_EQ(0, SDL_SaveBMP(s, path)) << SDL_GetError();
    SDL_FreeSurface(s);
}

// Gives each test a fresh SDL video mode, a known grey screen palette, marked variants and an
// empty call list. Tests that load pictures write them as files first, because the code under test
// takes a path.
class Pictures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        // The game asks for a hardware palette, which keeps the physical palette apart from the
        // logical one.
        screen = SDL_SetVideoMode(320, 240, 8, SDL_HWPALETTE);
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        // A grey ramp that differs from the picture's colours in every entry.
        std::vector<SDL_Color> grey;
        for (int i = 0; i < 256; ++i)
            grey.push_back(SDL_Color{Uint8(i), Uint8(i), Uint8(i), 0});
        SDL_SetColors(screen, grey.data(), 0, 256);
        // A byte pattern that variants_untouched looks for later. It makes "not written" differ
        // from "written as black", which zero bytes could not do.
        std::memset(palette_variants, 0x5a, sizeof palette_variants);
        // Done last, so that palette changes made while setting up do not count as calls of the
        // code under test.
        palette_calls.clear();
    }

    // SDL_Quit also frees the screen surface, so no test may free it.
    void TearDown() override { SDL_Quit(); }

    // Copies the colours, so a test can keep the palette from before a call and compare it with
    // the one after it.
    std::vector<SDL_Color> logical_palette() const {
        const SDL_Palette* p = screen->format->palette;
        return std::vector<SDL_Color>(p->colors, p->colors + p->ncolors);
    }

    static bool variants_untouched() {
        const Uint8* bytes = reinterpret_cast<const Uint8*>(palette_variants);
        for (size_t i = 0; i < sizeof palette_variants; ++i)
            if (bytes[i] != 0x5a)
                return false;
        return true;
    }

    TempDir dir{TempDir::Mode::enter};
    SDL_Surface* screen = nullptr;
};

TEST_F(Pictures, ShowBmpDrawsThePictureTopLeftAndTakesItsPalette) {
    write_8bit_bmp("pic.bmp", 16, 8);
    // Index 250 does not occur in the picture, whose highest index is 15 + 3 * 7 = 36, so it marks
    // the pixels that the blit left alone.
    SDL_FillRect(screen, nullptr, 250);
    show_bmp(screen, "pic.bmp", 0);

    const std::vector<SDL_Color> logical = logical_palette();
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(same_colour(logical[i], picture_colour(i))) << "colour " << i;
    ASSERT_EQ(0, SDL_LockSurface(screen));
    // The indices arrive unchanged only if the screen already had the picture's palette when it
    // was drawn. Against the grey ramp SDL would have mapped the colours to the nearest greys.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(Uint32((x + 3 * y) % 256), pixel_at(screen, x, y)) << x << "," << y;
    // The first pixels to the right of the picture and below it.
    EXPECT_EQ(250u, pixel_at(screen, 16, 0));
    EXPECT_EQ(250u, pixel_at(screen, 0, 8));
    SDL_UnlockSurface(screen);
    EXPECT_TRUE(variants_untouched()) << "variants built although not asked for";
}

TEST_F(Pictures, ShowBmpBuildsTheFourTintedVariants) {
    write_8bit_bmp("pic.bmp", 4, 4);
    show_bmp(screen, "pic.bmp", 1);

    // Colour 7 is (7, 248, 49): the tints divide the other two components by 4, dropping the rest.
    const SDL_Color expected[4] = {
        {7, 248, 49, 0}, {7, 62, 12, 0}, {1, 248, 12, 0}, {1, 62, 49, 0}};
    // Variant 0 is the picture's palette as it is; 1 keeps red, 2 green and 3 blue. For colour 7,
    // 248 / 4 is 62, 49 / 4 is 12 and 7 / 4 is 1.
    for (int v = 0; v < 4; ++v) {
        EXPECT_TRUE(same_colour(palette_variants[v][7], expected[v])) << "variant " << v;
        EXPECT_EQ(0, palette_variants[v][7].unused) << "variant " << v;
    }
    // The same rule over all entries, since a single colour would not show a loop that stops
    // early.
    for (int i = 0; i < 256; ++i) {
        const SDL_Color c = picture_colour(i);
        ASSERT_TRUE(same_colour(palette_variants[0][i], c)) << i;
        ASSERT_TRUE(
            same_colour(palette_variants[1][i], SDL_Color{c.r, Uint8(c.g / 4), Uint8(c.b / 4), 0}))
            << i;
        ASSERT_TRUE(
            same_colour(palette_variants[2][i], SDL_Color{Uint8(c.r / 4), c.g, Uint8(c.b / 4), 0}))
            << i;
        ASSERT_TRUE(
            same_colour(palette_variants[3][i], SDL_Color{Uint8(c.r / 4), Uint8(c.g / 4), c.b, 0}))
            << i;
        for (int v = 0; v < 4; ++v)
            ASSERT_EQ(0, palette_variants[v][i].unused);
    }
}

TEST_F(Pictures, APictureWithFewerColoursSetsOnlyThoseAndLeavesTheRestOfTheVariantsBlack) {
    write_8bit_bmp("small.bmp", 4, 4, 16);
    show_bmp(screen, "small.bmp", 1);
    const std::vector<SDL_Color> logical = logical_palette();
    EXPECT_TRUE(same_colour(logical[15], picture_colour(15)));
    // Entry 16 still has the grey of the set-up: the screen's palette changes just as far as the
    // picture's own colours reach.
    EXPECT_TRUE(same_colour(logical[16], SDL_Color{16, 16, 16, 0}))
        << "colour beyond the picture changed";
    EXPECT_TRUE(same_colour(palette_variants[0][15], picture_colour(15)));
    // Here the entry past the picture must have been written, as black, and not keep the 0x5a
    // pattern of the set-up.
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(same_colour(palette_variants[v][16], SDL_Color{0, 0, 0, 0})) << "variant " << v;
}

TEST_F(Pictures, APictureWithoutPaletteChangesNoPalette) {
    SDL_Surface* rgb =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    // Pure red, which the screen's grey ramp lacks; entry 200 is made pure red below.
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 255, 0, 0));
    ASSERT_EQ(0, SDL_SaveBMP(rgb, "rgb.bmp"));
    SDL_FreeSurface(rgb);
    SDL_Color red{255, 0, 0, 0};
    SDL_SetColors(screen, &red, 200, 1);
    // Taken after the red entry was set, so that the comparison below covers that entry as well.
    const std::vector<SDL_Color> before = logical_palette();

    show_bmp(screen, "rgb.bmp", 1);

    const std::vector<SDL_Color> after = logical_palette();
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(same_colour(before[i], after[i])) << "colour " << i;
    EXPECT_TRUE(variants_untouched());
    ASSERT_EQ(0, SDL_LockSurface(screen));
    // SDL maps pure red to the one entry that matches it exactly, so index 200 proves that the
    // blit took place even though no palette changed.
    EXPECT_EQ(200u, pixel_at(screen, 3, 3)) << "the picture was not drawn";
    SDL_UnlockSurface(screen);
}

TEST_F(Pictures, ATargetWithoutPaletteBuildsNoVariants) {
    write_8bit_bmp("pic.bmp", 4, 4);
    SDL_Surface* target =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
    show_bmp(target, "pic.bmp", 1);
    EXPECT_TRUE(variants_untouched());
    // The pixel (1, 2) has index 1 + 3 * 2 = 7. Without a palette on the target, the blit has to
    // turn that index into the picture's colour in the target's own format.
    const SDL_Color c = picture_colour(1 + 3 * 2);
    EXPECT_EQ(SDL_MapRGB(target->format, c.r, c.g, c.b), pixel_at(target, 1, 2));
    SDL_FreeSurface(target);
}

TEST_F(Pictures, AMissingPictureEndsTheProgramWithStatus0) {
    // The threadsafe style starts the test program anew for the child instead of merely forking
    // it, so the child does not depend on threads that a fork would not copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(show_bmp(screen, "bmp/missing.bmp", 1), testing::ExitedWithCode(0),
                "Error loading bmp/missing.bmp: ");
    EXPECT_EXIT(load_bmp_or_exit("bmp/missing.bmp"), testing::ExitedWithCode(0),
                "Error loading bmp/missing.bmp: ");
}

// Blits an 8-bit strip with the picture's palette onto the screen and tells whether every pixel
// kept its index. SDL remaps a blit only when the screen's logical palette differs from the
// strip's.
bool blit_keeps_indices(SDL_Surface* screen) {
    // Pixel x of the strip has index x, so one row tries out the whole palette at once.
    SDL_Surface* strip = make_8bit_surface(256, 1);
    // A blit uses just the position of the target rectangle, so width and height can stay 0. Row
    // 100 is where the pixels are read back.
    SDL_Rect at{0, 100, 0, 0};
    const bool blitted = SDL_BlitSurface(strip, nullptr, screen, &at) == 0;
    SDL_FreeSurface(strip);
    // SDL refuses to blit to a locked surface, so a screen that was left locked gives false here
    // too.
    if (!blitted || SDL_LockSurface(screen) != 0)
        return false;
    bool same = true;
    for (int x = 0; x < 256; ++x)
        same = same && pixel_at(screen, x, 100) == Uint32(x);
    SDL_UnlockSurface(screen);
    return same;
}

TEST_F(Pictures, SelectPaletteTintsThePhysicalPaletteOnly) {
    write_8bit_bmp("pic.bmp", 4, 4);
    show_bmp(screen, "pic.bmp", 1);
    // Drops the calls made while showing the picture, so that the single call expected below is
    // the one from select_palette.
    palette_calls.clear();

    select_palette(screen, 1);

    ASSERT_EQ(1u, palette_calls.size());
    const PaletteCall& call = palette_calls[0];
    EXPECT_EQ(screen, call.surface);
    // With SDL_PHYSPAL alone the colours on the display change, while the palette that SDL uses
    // for mapping blits stays the picture's.
    EXPECT_EQ(SDL_PHYSPAL, call.flags);
    EXPECT_EQ(0, call.first);
    ASSERT_EQ(256u, call.colours.size());
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(same_colour(call.colours[i], palette_variants[1][i])) << i;

    const std::vector<SDL_Color> logical = logical_palette();
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(same_colour(logical[i], picture_colour(i)))
            << "logical colour " << i << " changed";
    // Later blits are not remapped to the tint (and the screen was unlocked again).
    EXPECT_TRUE(blit_keeps_indices(screen));
}

TEST_F(Pictures, TheBlitCheckSeesALogicalPaletteChange) {
    // Control for the test above: had the logical palette been tinted, the blit would be remapped.
    write_8bit_bmp("pic.bmp", 4, 4);
    show_bmp(screen, "pic.bmp", 1);
    ASSERT_TRUE(blit_keeps_indices(screen));
    // Sets both palettes, unlike select_palette. The strip's colours then no longer equal the
    // screen's, SDL looks for the nearest ones, and the indices change.
    SDL_SetPalette(screen, SDL_LOGPAL | SDL_PHYSPAL, palette_variants[1], 0, 256);
    EXPECT_FALSE(blit_keeps_indices(screen));
}

TEST_F(Pictures, SelectPaletteIgnoresAVariantOutside0To3) {
    write_8bit_bmp("pic.bmp", 4, 4);
    show_bmp(screen, "pic.bmp", 1);
    palette_calls.clear();
    // The values next to the valid range on either side, and both ends of int16_t. Any of them
    // would index outside the four variants if it were used.
    for (int16_t variant : {-1, 4, 32767, -32768})
        select_palette(screen, variant);
    EXPECT_TRUE(palette_calls.empty());
    EXPECT_TRUE(blit_keeps_indices(screen));
}

TEST_F(Pictures, PaintScreenFillsTheWholeSurface) {
    paint_screen(screen, 252);
    ASSERT_EQ(0, SDL_LockSurface(screen));
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 320; x += 3)
            ASSERT_EQ(252u, pixel_at(screen, x, y)) << x << "," << y;
    // The loops stop at row 238 and column 318 because of their steps, so the last corner is
    // looked at separately.
    EXPECT_EQ(252u, pixel_at(screen, 319, 239));
    SDL_UnlockSurface(screen);

    SDL_Surface* deep =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 5, 32, 0xff0000, 0x00ff00, 0x0000ff, 0);
    // The colour is a raw pixel value and not a palette index: 0x1234 needs more than 8 bits and
    // must reach a deep surface whole.
    paint_screen(deep, 0x1234);
    EXPECT_EQ(0x1234u, pixel_at(deep, 0, 0));
    EXPECT_EQ(0x1234u, pixel_at(deep, 4, 4));
    SDL_FreeSurface(deep);
}

// Adds a 6 x 3 source whose pixels tell their place, 1 to 6 in the top row, 11 to 16 in the next
// and 21 to 26 in the last, and a 20 x 10 target filled with 0. No source pixel is 0, so 0 in the
// target means not drawn. Both surfaces have the same palette, so blits between them keep the
// indices.
class MirroredBlit : public Pictures {
protected:
    void SetUp() override {
        Pictures::SetUp();
        source = make_8bit_surface(6, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                set_pixel8(source, x, y, Uint8(10 * y + x + 1));
        target = make_8bit_surface(20, 10);
        SDL_FillRect(target, nullptr, 0);
    }
    void TearDown() override {
        // Freed before the base class shuts SDL down.
        SDL_FreeSurface(source);
        SDL_FreeSurface(target);
        Pictures::TearDown();
    }
    SDL_Surface* source = nullptr;
    SDL_Surface* target = nullptr;
};

TEST_F(MirroredBlit, PutsTheLeftmostColumnAtTheRightEdge) {
    const SDL_Rect from{1, 0, 4, 3};
    const SDL_Rect to{5, 2, 99, 99};  // width and height are not used
    blit_mirrored(source, &from, target, &to);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            Uint32 expected = 0;
            if (x >= 5 && x <= 8 && y >= 2 && y <= 4) {
                // Columns 5 to 8 of the target show source columns 4 down to 1. At x = 8 the
                // source column is 1 and at x = 5 it is 4, so the pixel (5, 4) holds 10 * 2 + 4 +
                // 1 = 25.
                const int source_x = 1 + (8 - x);
                expected = Uint32(10 * (y - 2) + source_x + 1);
            }
            ASSERT_EQ(expected, pixel_at(target, x, y)) << x << "," << y;
        }
    }
}

TEST_F(MirroredBlit, TakesOnlyTheRowsOfTheSourceRectangle) {
    const SDL_Rect from{0, 1, 2, 1};
    const SDL_Rect to{0, 0, 0, 0};
    blit_mirrored(source, &from, target, &to);
    // Row 1 of the source starts with 11 and 12, which come out swapped. The zeros to the right
    // and below show that no further column or row was drawn.
    EXPECT_EQ(12u, pixel_at(target, 0, 0));
    EXPECT_EQ(11u, pixel_at(target, 1, 0));
    EXPECT_EQ(0u, pixel_at(target, 2, 0));
    EXPECT_EQ(0u, pixel_at(target, 0, 1));
}

TEST_F(MirroredBlit, AWidthOf0DrawsNothing) {
    const SDL_Rect from{0, 0, 0, 3};
    const SDL_Rect to{0, 0, 0, 0};
    blit_mirrored(source, &from, target, &to);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(0u, pixel_at(target, x, y));
}

// An empty result means that the mirror image cannot serve the request and nothing was blitted
// through it; otherwise the result holds SDL's return value, 0 for success. The part is given in
// the coordinates of the unmirrored picture.
TEST_F(MirroredBlit, TheMirrorImageServesOnlyANonEmptyPartThatFitsIt) {
    SDL_Surface* mirror = make_mirror_image(source);
    ASSERT_NE(nullptr, mirror);
    const SDL_Rect to{0, 0, 0, 0};
    EXPECT_FALSE(blit_mirror_image_part(nullptr, SDL_Rect{0, 0, 2, 1}, target, to).has_value());
    EXPECT_FALSE(blit_mirror_image_part(mirror, SDL_Rect{0, 0, 0, 1}, target, to).has_value());
    // Its place in the mirror image would start at column 6 - (-32768) - 2, beyond 16 bits.
    EXPECT_FALSE(blit_mirror_image_part(mirror, SDL_Rect{-32768, 0, 2, 1}, target, to).has_value());
    // Columns 0 and 1 of the picture lie at 6 - 0 - 2 = 4 and 5 of its mirror image, already in
    // swapped order, so one plain blit gives 12 and then 11.
    EXPECT_EQ(std::optional<int>(0),
              blit_mirror_image_part(mirror, SDL_Rect{0, 1, 2, 1}, target, to));
    EXPECT_EQ(12u, pixel_at(target, 0, 0));
    EXPECT_EQ(11u, pixel_at(target, 1, 0));
    SDL_FreeSurface(mirror);
}

// Column k is taken at from.x + k and goes to to.x + from.w - 1 - k. With a width of 4, column 0
// lands at 100 + 3 = 103 and column 3 at 100. The source part is one pixel wide and keeps its full
// height.
TEST(MirroredColumn, ColumnKGoesToTheMirroredPlace) {
    const SDL_Rect from{5, 7, 4, 3};
    const SDL_Rect to{100, 50, 99, 99};  // width and height are not used
    const MirroredColumn first = mirrored_column(from, to, 0);
    EXPECT_EQ(5, first.from.x);
    EXPECT_EQ(7, first.from.y);
    EXPECT_EQ(1, first.from.w);
    EXPECT_EQ(3, first.from.h);
    EXPECT_EQ(103, first.to.x);
    EXPECT_EQ(50, first.to.y);
    const MirroredColumn last = mirrored_column(from, to, 3);
    EXPECT_EQ(8, last.from.x);
    EXPECT_EQ(100, last.to.x);
}

// One blit of a picture's mirror image draws what the column blits draw: the table's source parts
// reach past each edge of the picture and the places past each edge of the target's clip
// rectangle; the picture is keyed, its key pixels left out in both.
struct MirrorCase {
    SDL_Rect from;
    Sint16 x, y;
};

// Some rows lie wholly outside and have to draw nothing: the part from column 6 starts just past
// the picture, the one from -4 with width 4 ends just before it, and the one placed at (-8, -5)
// misses the target.
const MirrorCase kMirrorCases[] = {
    {{1, 0, 4, 3}, 5, 2},   {{0, 0, 6, 3}, 0, 0},  {{-2, 0, 5, 3}, 3, 3}, {{3, 0, 6, 3}, 3, 3},
    {{-3, 1, 12, 1}, 4, 1}, {{1, -1, 3, 3}, 6, 4}, {{1, 2, 3, 4}, 6, 4},  {{0, 0, 6, 3}, -3, 2},
    {{0, 0, 6, 3}, 16, 2},  {{0, 0, 6, 3}, 7, -2}, {{0, 0, 6, 3}, 7, 8},  {{2, 0, 2, 3}, 1, 1},
    {{0, 0, 6, 3}, -8, -5}, {{6, 0, 3, 3}, 2, 2},  {{-4, 0, 4, 3}, 2, 2},
};

// Runs each case twice, once column by column and once through the mirror image, and compares the
// targets byte by byte. It does so for 8-bit and 24-bit pictures, since their pixels take
// different sizes to reverse.
TEST_F(MirroredBlit, TheMirrorImageDrawsWhatTheColumnsDraw) {
    for (int bits : {8, 24}) {
        SDL_Surface* picture =
            bits == 8 ? make_8bit_surface(6, 3)
                      : SDL_CreateRGBSurface(SDL_SWSURFACE, 6, 3, 24, 0xff0000, 0xff00, 0xff, 0);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 6; ++x) {
                SDL_Rect dot{Sint16(x), Sint16(y), 1, 1};
                // Every pixel gets a value of its own, so a column or row that is off by one shows
                // up in the comparison.
                SDL_FillRect(picture, &dot,
                             Uint32(bits == 8 ? 10 * y + x + 1 : 0x10203 * (x + 1) + 0x400 * y));
            }
        }
        const Uint32 key = bits == 8 ? 13 : 0x10203 * 3 + 0x400;  // the pixel (2, 1)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, key);
        SDL_Surface* mirror = make_mirror_image(picture);
        ASSERT_NE(nullptr, mirror);
        EXPECT_EQ(picture->format->BitsPerPixel, mirror->format->BitsPerPixel);
        // The mirror image has to carry the key over; without it, one blit of the image would
        // paint the key pixels that the column blits leave out.
        EXPECT_TRUE(mirror->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(key, mirror->format->colorkey);
        int drawn = 0;  // pixels the cases drew, so that the comparison compares something
        for (const MirrorCase& c : kMirrorCases) {
            SCOPED_TRACE(testing::Message()
                         << bits << "-bit, part " << c.from.x << "," << c.from.y << " " << c.from.w
                         << "x" << c.from.h << " at " << c.x << "," << c.y);
            SDL_Surface* by_columns =
                SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 10, 24, 0xff0000, 0xff00, 0xff, 0);
            SDL_Surface* by_mirror =
                SDL_CreateRGBSurface(SDL_SWSURFACE, 20, 10, 24, 0xff0000, 0xff00, 0xff, 0);
            // Leaves a border on all four sides, columns 0, 18 and 19 and rows 0 and 9, so that
            // drawing outside the clip rectangle would be seen.
            const SDL_Rect clip{1, 1, 17, 8};
            for (SDL_Surface* target : {by_columns, by_mirror}) {
                // Filled before the clip rectangle is set, because SDL_FillRect is clipped too and
                // would leave the border unfilled.
                SDL_FillRect(target, nullptr, 0x777777);
                SDL_SetClipRect(target, &clip);
            }
            const SDL_Rect to{c.x, c.y, 0, 0};
            blit_mirrored(picture, &c.from, by_columns, &to);
            // The same call with the mirror image as its last argument. The picture and the
            // rectangles stay the same, so a caller can leave the image out without changing
            // anything else.
            blit_mirrored(picture, &c.from, by_mirror, &to, mirror);
            for (int y = 0; y < 10; ++y) {
                for (int x = 0; x < 20; ++x) {
                    const Uint8* a =
                        static_cast<Uint8*>(by_columns->pixels) + y * by_columns->pitch + 3 * x;
                    const Uint8* b =
                        static_cast<Uint8*>(by_mirror->pixels) + y * by_mirror->pitch + 3 * x;
                    ASSERT_EQ(0, std::memcmp(a, b, 3)) << x << "," << y;
                    drawn += a[0] != 0x77 || a[1] != 0x77 || a[2] != 0x77 ? 1 : 0;
                }
            }
            SDL_FreeSurface(by_columns);
            SDL_FreeSurface(by_mirror);
        }
        // Two targets that both stayed empty would be equal as well; this makes sure that the
        // comparison had something to compare.
        EXPECT_GT(drawn, 50);
        SDL_FreeSurface(mirror);
        SDL_FreeSurface(picture);
    }
}

TEST_F(MirroredBlit, TheMirrorImageReversesEachRow) {
    SDL_Surface* mirror = make_mirror_image(source);
    ASSERT_NE(nullptr, mirror);
    ASSERT_EQ(6, mirror->w);
    ASSERT_EQ(3, mirror->h);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(pixel_at(source, 5 - x, y), pixel_at(mirror, x, y)) << x << "," << y;
    // The pixels are indices, so the image shows the right colours only with the same palette.
    EXPECT_EQ(0, std::memcmp(source->format->palette->colors, mirror->format->palette->colors,
                             sizeof(SDL_Color) * 256));
    // The source has no colour key here, so the image must not have one: it would make pixels of
    // that value vanish.
    EXPECT_FALSE(mirror->flags & SDL_SRCCOLORKEY);
    SDL_FreeSurface(mirror);
}

// The top edges and the source height before a call of clip_top, its result, and the same three
// values after it.
struct ClipCase {
    Sint16 target_y;
    Sint16 source_y;
    Uint16 source_h;
    int result;
    Sint16 new_target_y;
    Sint16 new_source_y;
    Uint16 new_source_h;
};

void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << "target y " << c.target_y << ", source y " << c.source_y << " h " << c.source_h;
}

class ClipTop : public testing::TestWithParam<ClipCase> {};

// Rows above the edge are taken off the top of the source and the target moves to row 0. At -5
// with source row 10 and height 20, the source becomes row 15 with height 15. When no row is left
// the result is -1 and the height keeps its old value, as the case at -20 shows, so a caller has
// to look at the result and not at the height.
TEST_P(ClipTop, CutsWhatLiesAboveTheTopEdge) {
    const ClipCase& c = GetParam();
    SDL_Rect target{7, c.target_y, 30, 40};
    SDL_Rect source{3, c.source_y, 16, c.source_h};
    EXPECT_EQ(c.result, clip_top(&target, &source));
    EXPECT_EQ(c.new_target_y, target.y);
    EXPECT_EQ(c.new_source_y, source.y);
    EXPECT_EQ(c.new_source_h, source.h);
    // The other fields are never touched.
    EXPECT_EQ(7, target.x);
    EXPECT_EQ(30, target.w);
    EXPECT_EQ(40, target.h);
    EXPECT_EQ(3, source.x);
    EXPECT_EQ(16, source.w);
}

// The cases at -19 and -20 with 20 rows lie on either side of the limit: one row left gives 0,
// none left gives -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTop,
    testing::Values(ClipCase{0, 10, 20, 0, 0, 10, 20},      // on the edge: unchanged
                    ClipCase{12, 10, 20, 0, 12, 10, 20},    // below it: unchanged
                    ClipCase{-5, 10, 20, 0, 0, 15, 15},     // five rows cut
                    ClipCase{-19, 0, 20, 0, 0, 19, 1},      // one row left
                    ClipCase{-20, 0, 20, -1, 0, 20, 20},    // nothing left
                    ClipCase{-30, 4, 20, -1, 0, 34, 20}));  // far above

}  // namespace
