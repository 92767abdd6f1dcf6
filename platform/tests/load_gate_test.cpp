/*
 * Feeds small picture and WAV files, built for each case, through the gate and checks the surface
 * or sample, the refusal, SDL's error and the gate's running count of bytes held. Picture cases
 * come from bmp_cases and png_cases as name, builder and variant, and the loaded surface is
 * compared with a direct load of the same file. A gated picture carries two references, the
 * caller's and the gate's, so the tests free the caller's and then ask for the count, which lets
 * the gate drop its own. Sample tests need the mixer opened first, since the conversion to the
 * mixer's format decides how much a sample holds. Where allocations can be measured, they are
 * checked against the gate's own figures.
 */
#include "platform/load_gate.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gate_fixture.h"
#include "platform/image_gate.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"
#include "tests/support/picture_files.h"
#include "tests/support/sdl_library.h"
#include "tests/support/wav.h"

namespace {

// Values of a BMP header's compression field: the first says that colour masks describe the
// pixels, the second that 8-bit rows are run-length coded.
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kRle8 = 1;
// Format tags of a WAV format chunk. 0x11 is 17 in decimal, which is how the ADPCM refusal below
// names it.
constexpr uint16_t kPcm = 1;
constexpr uint16_t kImaAdpcm = 0x11;

// GatedSamples picks its expected multiplier by the running library, so a run against another
// library than the registered one would test the wrong column. Comparing the descriptions makes a
// failure name both.
TEST(SdlLibrary, IsTheOneThisRunIsRegisteredFor) {
    EXPECT_EQ(describe(registered_sdl_library()), describe(running_sdl_library()));
}

// Whether two surfaces hold the same picture: size, format, palette and every pixel.
void expect_same_picture(SDL_Surface* gated, SDL_Surface* direct) {
    // A failed ASSERT in a helper returns from the helper alone, so the calling test still goes on
    // to free its surfaces.
    ASSERT_NE(nullptr, direct) << SDL_GetError();
    // Size and pitch are fatal because the row loop walks both surfaces with the gated one's width
    // and height. A smaller direct surface would be read past its end.
    ASSERT_EQ(direct->w, gated->w);
    ASSERT_EQ(direct->h, gated->h);
    ASSERT_EQ(direct->pitch, gated->pitch);
    const SDL_PixelFormat& a = *gated->format;
    const SDL_PixelFormat& b = *direct->format;
    EXPECT_EQ(b.BitsPerPixel, a.BitsPerPixel);
    EXPECT_EQ(b.Rmask, a.Rmask);
    EXPECT_EQ(b.Gmask, a.Gmask);
    EXPECT_EQ(b.Bmask, a.Bmask);
    EXPECT_EQ(b.Amask, a.Amask);
    // Both have a palette or neither has; after this, testing one pointer is enough to use both.
    ASSERT_EQ(b.palette != nullptr, a.palette != nullptr);
    if (a.palette != nullptr) {
        ASSERT_EQ(b.palette->ncolors, a.palette->ncolors);
        EXPECT_EQ(0, std::memcmp(b.palette->colors, a.palette->colors,
                                 sizeof(SDL_Color) * static_cast<size_t>(a.palette->ncolors)));
    }
    // Rows are compared one at a time and only over their pixels, because the bytes that pad a row
    // to its pitch are not part of the picture. At 13 pixels of 3 bytes, 39 bytes of each row
    // count.
    for (int y = 0; y < gated->h; ++y) {
        const auto* row_a = static_cast<const uint8_t*>(gated->pixels) + y * gated->pitch;
        const auto* row_b = static_cast<const uint8_t*>(direct->pixels) + y * direct->pitch;
        ASSERT_EQ(0, std::memcmp(row_a, row_b, static_cast<size_t>(gated->w) * a.BytesPerPixel))
            << "row " << y;
    }
}

struct PictureCase {
    std::string what;
    // A plain function pointer, so the builders are lambdas without captures; whatever a loop
    // varies has to travel in the variant.
    std::string (*make)(int variant);
    int variant;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.what;
}

// Every BMP header form at every depth, and the forms a BMP's rows and palette may take.
std::vector<PictureCase> bmp_cases() {
    std::vector<PictureCase> cases;
    // The header sizes tell the BMP forms apart: 12 is the OS/2 core header, 40 the common info
    // header, 108 v4 and 124 v5. With six depths each they give 24 cases.
    const uint32_t forms[] = {12, 40, 108, 124};
    const uint16_t depths[] = {1, 4, 8, 16, 24, 32};
    for (uint32_t form : forms) {
        for (uint16_t bits : depths) {
            cases.push_back(
                {std::to_string(form) + "-byte header at " + std::to_string(bits) + " bits",
                 [](int v) {
                     BmpFile f;
                     // Undoes the packing at the end of this entry. A 40-byte header at 24 bits is
                     // 40 * 256 + 24 = 10264, which gives 40 from the high part and 24 from the
                     // low byte.
                     f.info_size = static_cast<uint32_t>(v >> 8);
                     f.bits = static_cast<uint16_t>(v & 0xff);
                     // An odd width makes the rows need padding to 4 bytes at every depth here but
                     // 32: at 24 bits, 39 bytes of pixels take a row of 40.
                     f.width = 13;
                     f.height = 7;
                     return bmp_file(f);
                 },
                 static_cast<int>(form << 8 | bits)});
        }
    }
    // For forms outside the grid. These builders ignore their argument, so the variant is 0.
    const auto special = [&cases](const char* what, std::string (*make)(int)) {
        cases.push_back({what, make, 0});
    };
    special("top-down", [](int) {
        BmpFile f;
        // A negative height in a BMP means that the rows are stored from the top down; the picture
        // is still 7 rows high.
        f.height = -7;
        return bmp_file(f);
    });
    special("top-down v5 at 32 bits", [](int) {
        BmpFile f;
        f.info_size = 124;
        f.bits = 32;
        f.height = -7;
        return bmp_file(f);
    });
    special("16-bit bit fields", [](int) {
        BmpFile f;
        f.bits = 16;
        f.compression = kBitFields;
        // Five bits of red, six of green and five of blue, unlike the 5-5-5 layout that a 16-bit
        // BMP has without masks.
        f.masks = {0xf800, 0x07e0, 0x001f};
        return bmp_file(f);
    });
    special("32-bit bit fields", [](int) {
        BmpFile f;
        f.bits = 32;
        f.compression = kBitFields;
        f.masks = {0xff0000, 0xff00, 0xff};
        return bmp_file(f);
    });
    special("32-bit bit fields with alpha in a v4 header", [](int) {
        BmpFile f;
        f.info_size = 108;
        f.bits = 32;
        f.compression = kBitFields;
        // The fourth mask is alpha, which the 108-byte header has a field for and the 40-byte one
        // has not.
        f.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
        return bmp_file(f);
    });
    special("8 bits of 5 colours", [](int) {
        BmpFile f;
        // An 8-bit picture may list fewer than 256 colours. The palette is then shorter, and pixel
        // values from 5 up have no colour.
        f.colours_used = 5;
        return bmp_file(f);
    });
    special("a gap before the rows", [](int) {
        BmpFile f;
        f.bits = 24;
        // The file header gives the offset of the rows, so they need not follow the headers
        // directly.
        f.gap = 1000;
        return bmp_file(f);
    });
    special("junk after the rows", [](int) {
        BmpFile f;
        f.after = std::string(5000, '\xff');
        return bmp_file(f);
    });
    return cases;
}

// Takes the depth first and the colour type second, the reverse of the pairs below: png_of(16, 4)
// is colour type 4 at 16 bits.
PngFile png_of(uint8_t depth, uint8_t colour) {
    return png_form(13, 7, depth, colour);
}

// Every colour type at every depth, transparency in each form SDL_image reads, interlacing, and
// chunks the copy leaves out.
std::vector<PictureCase> png_cases() {
    std::vector<PictureCase> cases;
    // The fifteen pairs the PNG standard allows: grey (0) at five depths, palette (3) up to 8
    // bits, and RGB (2), grey with alpha (4) and RGB with alpha (6) at 8 and 16 only.
    const struct {
        uint8_t colour;
        uint8_t depth;
    } pairs[] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                 {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    for (const auto& pair : pairs) {
        cases.push_back({"colour type " + std::to_string(pair.colour) + " at " +
                             std::to_string(pair.depth) + " bits",
                         [](int v) {
                             // The variant holds the colour type above the depth. RGB at 16 bits
                             // is 2 * 256 + 16 = 528, which unpacks to png_of(16, 2).
                             PngFile f = png_of(static_cast<uint8_t>(v & 0xff),
                                                static_cast<uint8_t>(v >> 8));
                             // Colour type 3 is unreadable without a palette. Nine bytes make
                             // three colours of three bytes each.
                             if (f.colour == 3)
                                 f.palette = std::string(6, '\x7f') + std::string(3, '\x10');
                             return png_file(f);
                         },
                         pair.colour << 8 | pair.depth});
    }
    const auto special = [&cases](const char* what, std::string (*make)(int)) {
        cases.push_back({what, make, 0});
    };
    special("a transparent grey", [](int) {
        PngFile f = png_of(8, 0);
        // For grey, the transparent value is one 16-bit big-endian number, here 13. The length is
        // passed because the literal starts with a zero byte and would otherwise give an empty
        // string.
        f.transparency = std::string("\0\x0d", 2);
        return png_file(f);
    });
    special("a transparent RGB colour", [](int) {
        PngFile f = png_of(8, 2);
        // RGB takes three such numbers, one for each channel.
        f.transparency = std::string("\0\x0d\0\x0d\0\x0d", 6);
        return png_file(f);
    });
    special("one transparent palette colour", [](int) {
        PngFile f = png_of(8, 3);
        f.palette = std::string(9, '\x40');
        // A palette picture has one alpha byte for each colour in order. The first colour is
        // opaque, the second fully transparent, and the third, with no byte of its own, is opaque
        // by the standard.
        f.transparency = std::string("\xff\0", 2);
        return png_file(f);
    });
    special("two transparent palette colours", [](int) {
        PngFile f = png_of(8, 3);
        f.palette = std::string(9, '\x40');
        f.transparency = std::string(2, '\0');
        return png_file(f);
    });
    special("a half-transparent palette colour", [](int) {
        PngFile f = png_of(4, 3);
        f.palette = std::string(9, '\x40');
        // An alpha of 128 is neither opaque nor fully transparent, so a single transparent colour
        // cannot stand for it.
        f.transparency = "\x80";
        return png_file(f);
    });
    special("interlaced RGB", [](int) {
        PngFile f = png_of(8, 2);
        f.interlace = 1;
        return png_file(f);
    });
    special("interlaced 16-bit grey and alpha", [](int) {
        PngFile f = png_of(16, 4);
        f.interlace = 1;
        return png_file(f);
    });
    special("data in chunks of 9 bytes and chunks the copy leaves out", [](int) {
        PngFile f = png_of(8, 6);
        // Splits the compressed data at arbitrary places, so it has to be joined again across
        // chunks before it makes sense.
        f.data_chunk_size = 9;
        f.before_data = png_chunk("gAMA", std::string("\0\0\xb1\x8f", 4)) +
                        png_chunk("pHYs", std::string(9, '\1'));
        f.after_data = png_chunk("tEXt", std::string("Title\0pond", 10));
        return png_file(f);
    });
    special("no IEND", [](int) {
        PngFile f = png_of(8, 2);
        // The file ends straight after its data. The case sits among the loadable ones: a missing
        // end chunk must not turn a picture away.
        f.end = false;
        return png_file(f);
    });
    return cases;
}

// Joins the gate's fixture to a parameter, since TEST_P needs a class that offers GetParam.
class GatedPictures : public GateTest, public testing::WithParamInterface<PictureCase> {};

// Each form loads through the gate as the library loads the file itself, pixel for pixel, and
// holds what the gate counts.
TEST_P(GatedPictures, LoadAsTheLibraryLoadsTheFileAndHoldWhatIsCounted) {
    const std::string file = GetParam().make(GetParam().variant);
    write_file("picture", file);
    GatedPicture gated;
    // Only the load runs inside the count. The direct load comes later, so its allocations do not
    // mix with the gate's.
    const AllocationCount count =
        allocation_count([&] { gated = load_gated_picture("picture", kBmpAndPngDecoders); });
    ASSERT_NE(nullptr, gated.picture) << SDL_GetError();
    EXPECT_EQ(GateRefusal::none, gated.refusal);
    SDL_Surface* picture = gated.picture;
    // What the gate counts is the pixel memory, padding included, plus a fixed size for its record
    // of the picture.
    EXPECT_EQ(static_cast<uint64_t>(picture->pitch) * picture->h + kPictureRecordSize, gated.held);
    EXPECT_EQ(gated.held, gated_pictures_held());
    // The game's reference and the gate's.
    EXPECT_EQ(2, picture->refcount);
    // The count may be higher than what was really allocated, but not lower, or the gate's limit
    // on held pictures would let too much through.
    if (allocation_peak_measurable()) {
        EXPECT_LE(count.kept, static_cast<long long>(gated.held)) << "the picture holds more";
    }
    expect_peak_within(count.peak, kPictureLoadMaxSize, "the load");

    // The file's first two bytes choose the direct loader, since every file of bmp_cases begins
    // with BM and no PNG does.
    SDL_Surface* direct =
        file.compare(0, 2, "BM") == 0 ? SDL_LoadBMP("picture") : IMG_Load("picture");
    expect_same_picture(picture, direct);
    SDL_FreeSurface(direct);
    SDL_FreeSurface(picture);
    // With the caller's reference gone the gate's is the last, and asking for the count releases
    // it.
    EXPECT_EQ(0u, gated_pictures_held());
}

INSTANTIATE_TEST_SUITE_P(Bmp, GatedPictures, testing::ValuesIn(bmp_cases()));
INSTANTIATE_TEST_SUITE_P(Png, GatedPictures, testing::ValuesIn(png_cases()));

TEST_F(GateTest, ABmpLoaderTakesNoPng) {
    write_file("picture.png", png_file(png_of(8, 2)));
    // Clears what earlier calls left, so the text compared below comes from this load.
    SDL_ClearError();
    const GatedPicture gated = load_gated_picture("picture.png", kBmpDecoder);
    EXPECT_EQ(nullptr, gated.picture);
    EXPECT_EQ(GateRefusal::not_taken, gated.refusal);
    EXPECT_STREQ("not a BMP picture", SDL_GetError());
    // The plain wrapper refuses the same file and reports it by null alone.
    EXPECT_EQ(nullptr, load_gated_bmp("picture.png"));
}

struct RefusedPicture {
    const char* what;
    std::string (*make)();
    // For these files, not_taken marks what the gate turns down itself and library_failed what the
    // decoder rejects after the gate has let it pass.
    GateRefusal refusal;
    const char* cause;  // SDL's error; "" for the library's own words
};

void PrintTo(const RefusedPicture& c, std::ostream* os) {
    *os << c.what;
}

class RefusedPictures : public GateTest, public testing::WithParamInterface<RefusedPicture> {};

TEST_P(RefusedPictures, AreNullWithTheCauseInSdlsError) {
    const RefusedPicture& c = GetParam();
    write_file("picture", c.make());
    SDL_ClearError();
    GatedPicture gated;
    // Capture starts right before the load and ends right after it, so it holds only what the load
    // printed.
    testing::internal::CaptureStderr();
    gated = load_gated_picture("picture", kBmpAndPngDecoders);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(nullptr, gated.picture);
    EXPECT_EQ(c.refusal, gated.refusal);
    // The wording of some library errors is the library's own, so those cases leave the cause
    // empty and only the refusal is checked.
    if (*c.cause != '\0') {
        EXPECT_STREQ(c.cause, SDL_GetError());
    }
    // What the library printed on its own is in the cause, not on standard error.
    EXPECT_EQ("", said);
    EXPECT_EQ(0u, gated_pictures_held());
    EXPECT_EQ(nullptr, load_gated_image("picture"));
}

const RefusedPicture refused_pictures[] = {
    {"a GIF", [] { return std::string("GIF89a\x0d\0\x07\0", 10); }, GateRefusal::not_taken,
     "not a BMP or PNG picture"},
    {"run lengths, which the compatibility library would decode",
     [] {
         BmpFile f;
         f.compression = kRle8;
         f.pixel_bytes = 4;
         // In run-length data the bytes 0 and 1 together mean the end of the bitmap.
         f.after = std::string("\0\1", 2);
         return bmp_file(f);
     },
     GateRefusal::not_taken,
     "a run-length compressed BMP, which the classic library does not read"},
    {"a pixel past its palette's colours",
     [] {
         BmpFile f;
         // Two colours leave 0 and 1 as the valid pixel values. The 5 written below fits in 8 bits
         // but names no colour.
         f.colours_used = 2;
         std::string file = bmp_file(f);
         // The first pixel of the last row the file holds (5 wide, rows of 8 bytes).
         file[file.size() - 8] = '\x05';
         return file;
     },
     GateRefusal::library_failed, "A BMP image contains a pixel with a color out of the palette"},
    {"a damaged data chunk",
     [] {
         std::string file = png_file(png_of(8, 2));
         // The file ends with the 12 bytes of an empty IEND chunk (length, type and CRC), so the
         // 13th byte from the end is the last of the data chunk's CRC. Flipping one bit leaves the
         // data intact and the sum wrong.
         file[file.size() - 13] = static_cast<char>(file[file.size() - 13] ^ 1);
         return file;
     },
     GateRefusal::not_taken, "a damaged data chunk (its CRC)"},
    {"data that does not inflate",
     [] {
         PngFile f = png_of(8, 2);
         // These bytes do not start a valid zlib stream. The expected refusal is library_failed,
         // so the chunk itself passes the gate and the decoder is the one to stop.
         f.compressed = std::string(40, '\x55');
         return png_file(f);
     },
     GateRefusal::library_failed, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedPictures, testing::ValuesIn(refused_pictures));

// A decoder that makes a surface twice as wide as the header gives.
SDL_Surface* decode_too_wide(SDL_RWops* copy) {
    // The 0 leaves the stream open: this decoder does not close the copy it is handed.
    SDL_Surface* read = SDL_LoadBMP_RW(copy, 0);
    if (read == nullptr)
        return nullptr;
    // Differs from the header in depth as well as width: the 5x3 picture at 1 byte a pixel becomes
    // 10x3 at 4.
    SDL_Surface* wide = SDL_CreateRGBSurface(SDL_SWSURFACE, read->w * 2, read->h, 32, 0, 0, 0, 0);
    SDL_FreeSurface(read);
    return wide;
}

// FIX(gate-picture-as-read): a surface other than the header gives is freed and refused.
TEST_F(GateTest, ASurfaceOtherThanTheHeaderGivesIsFreedAndRefused) {
    write_file("picture.bmp", bmp_file(BmpFile{}));
    // Only the BMP decoder is replaced. There is none for PNG, which this file does not need.
    const PictureDecoders too_wide = {decode_too_wide, nullptr};
    // The gate's first count makes its records for the process: not the load's.
    gated_pictures_held();
    GatedPicture gated;
    const AllocationCount count =
        allocation_count([&] { gated = load_gated_picture("picture.bmp", too_wide); });
    EXPECT_EQ(nullptr, gated.picture);
    EXPECT_EQ(GateRefusal::library_failed, gated.refusal);
    EXPECT_STREQ("the library made 10x3 pixels at 4 bytes a pixel of a header that gives 5x3 at 1",
                 SDL_GetError());
    // The refused surface has at least 10 * 4 * 3 = 120 bytes of pixels, which would show here as
    // memory kept.
    if (allocation_peak_measurable()) {
        EXPECT_LE(count.kept, 0) << "the surface was not freed";
    }
}

// libpng's own line on a damaged file joins SDL_image's error.
TEST_F(GateTest, LibpngsOwnLineJoinsTheCause) {
    PngFile f = png_of(8, 2);
    // The same undecodable data as in the refused cases, here to look at the text of the error
    // instead of the refusal.
    f.compressed = std::string(40, '\x55');
    write_file("picture.png", png_file(f));
    testing::internal::CaptureStderr();
    EXPECT_EQ(nullptr, load_gated_image("picture.png"));
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    const std::string cause = SDL_GetError();
    // Only the prefix is compared, because what follows it is libpng's own wording.
    EXPECT_NE(std::string::npos, cause.find("(libpng error: ")) << cause;
}

TEST_F(GateTest, AFileThatIsNotThereOrNoDataFileIsNotLoadable) {
    SDL_ClearError();
    const GatedPicture missing = load_gated_picture("missing.bmp", kBmpDecoder);
    EXPECT_EQ(GateRefusal::not_loadable, missing.refusal);
    // The error has to name the file, so that a caller can tell which one was missing.
    EXPECT_NE(std::string::npos, std::string(SDL_GetError()).find("missing.bmp"));
    make_fifo("pipe.wav");
    // The mixer is open so that the refusal can only be about the file; without a mixer a sample
    // is refused for that instead.
    open_mixer(kBankMixer);
    const GatedSample pipe = load_gated_sample_within("pipe.wav", kSamplesMaxHeld);
    EXPECT_EQ(GateRefusal::not_loadable, pipe.refusal);
    EXPECT_STREQ("not a regular file", SDL_GetError());
}

// A picture the game frees is the gate's alone until the gate frees it at the next load or
// count: both libraries leave a surface with another reference whole.
TEST_F(GateTest, APictureTheGameFreesIsCountedOutAtTheNextCount) {
    write_file("picture.bmp", bmp_file(bmp_form(100, 100, 32)));
    SDL_Surface* picture = load_gated_bmp("picture.bmp");
    ASSERT_NE(nullptr, picture) << SDL_GetError();
    const uint64_t held = gated_pictures_held();
    // 100 pixels of 4 bytes make rows of 400 bytes with no padding, so the pixels come to 40000
    // bytes.
    EXPECT_EQ(400u * 100 + kPictureRecordSize, held);
    // SDL_FreeSurface only takes the count of references from 2 to 1 here, so no memory is
    // released and the picture may still be read below.
    const AllocationCount freed_by_game = allocation_count([&] { SDL_FreeSurface(picture); });
    EXPECT_EQ(1, picture->refcount);
    EXPECT_EQ(100, picture->w);
    const AllocationCount counted_out =
        allocation_count([] { EXPECT_EQ(0u, gated_pictures_held()); });
    if (allocation_peak_measurable()) {
        EXPECT_EQ(0, freed_by_game.kept);
        // The figure is negative because the call gives memory back: at least the 40000 bytes of
        // pixels.
        EXPECT_LE(counted_out.kept, -400 * 100);
    }
}

TEST_F(GateTest, AConversionTheGameKeepsIsCountedIn) {
    // SDL_DisplayFormat converts to the format of the current video mode, so one has to be set
    // first.
    ASSERT_NE(nullptr, SDL_SetVideoMode(320, 240, 16, SDL_SWSURFACE)) << SDL_GetError();
    write_file("picture.bmp", bmp_file(BmpFile{}));
    SDL_Surface* loaded = load_gated_bmp("picture.bmp");
    ASSERT_NE(nullptr, loaded) << SDL_GetError();
    SDL_Surface* converted = SDL_DisplayFormat(loaded);
    ASSERT_NE(nullptr, converted) << SDL_GetError();
    SDL_FreeSurface(loaded);
    // Gives the gate its own reference to the conversion, as it has to a picture it loaded. The
    // loaded one was freed just before, so the gate's is its last.
    hold_gated_picture(converted);
    // The loaded picture is counted out, its conversion in.
    EXPECT_EQ(static_cast<uint64_t>(converted->pitch) * converted->h + kPictureRecordSize,
              gated_pictures_held());
    // The second call must not add a reference either. One more would keep the surface above the
    // gate's own after the game frees it, and the count at the end would not reach 0.
    hold_gated_picture(converted);
    EXPECT_EQ(static_cast<uint64_t>(converted->pitch) * converted->h + kPictureRecordSize,
              gated_pictures_held())
        << "a picture held twice is counted once";
    // A null picture is accepted and changes nothing, so the result of a failed conversion can be
    // passed on unchecked.
    hold_gated_picture(nullptr);
    SDL_FreeSurface(converted);
    EXPECT_EQ(0u, gated_pictures_held());
}

// The copy ends with the rows: what follows them never reaches the library.
TEST_F(GateTest, WhatFollowsABmpsRowsIsNotCopied) {
    BmpFile f;
    f.bits = 24;
    // The picture itself is 5x3 at 24 bits: rows of 15 bytes padded to 16, 48 bytes in all. A copy
    // of the whole file would stand out in the peak.
    f.after = std::string(8 * 1024 * 1024, '\xee');
    write_file("picture.bmp", bmp_file(f));
    SDL_Surface* picture = nullptr;
    const size_t peak = allocation_peak([&] { picture = load_gated_bmp("picture.bmp"); });
    ASSERT_NE(nullptr, picture) << SDL_GetError();
    SDL_FreeSurface(picture);
    expect_peak_within(peak, kLoadRecordsBound, "a small picture with 8 MiB after its rows");
}

// A chunk the decoder may leave out, however large, is left out of the copy.
TEST_F(GateTest, APngsLargeTextIsNotCopied) {
    PngFile f = png_of(8, 2);
    // A zTXt chunk holds a keyword, a zero byte, a compression method byte and the text. The zeros
    // are added as strings of length 1 because a literal would end at them.
    f.after_data = png_chunk("zTXt", "Comment" + std::string(1, '\0') + std::string(1, '\0') +
                                         std::string(8 * 1024 * 1024, '\x78'));
    write_file("picture.png", png_file(f));
    SDL_Surface* picture = nullptr;
    const size_t peak = allocation_peak([&] { picture = load_gated_image("picture.png"); });
    ASSERT_NE(nullptr, picture) << SDL_GetError();
    SDL_FreeSurface(picture);
    expect_peak_within(peak, kLoadRecordsBound, "a small picture with an 8 MiB text");
}

// What a sample holds once the mixer has converted it, on each library.
struct SampleCase {
    const char* what;
    std::string file;
    uint64_t data;  // the data the copy holds
    // The mixer's conversion multiplier on each library; 0 where nothing is converted.
    uint64_t classic_multiplier;
    uint64_t compat_multiplier;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.what;
}

class GatedSamples : public GateTest, public testing::WithParamInterface<SampleCase> {
protected:
    // The framework's bank mixes unsigned 8-bit stereo at 22050 Hz.
    void SetUp() override {
        // The override hides the base class's SetUp, so the gate's fixture has to be set up by
        // hand before the mixer opens.
        GateTest::SetUp();
        open_mixer(kBankMixer);
    }
};

std::string wav_of(uint16_t channels, uint32_t rate, uint16_t bits) {
    // The data is 1000 bytes whatever the format, so the format alone changes what the mixer makes
    // of it. In unsigned 8-bit sound 0x80 is silence.
    return riff_wave(wav_format_chunk(kPcm, channels, rate, bits) +
                     riff_chunk("data", std::string(1000, '\x80')));
}

TEST_P(GatedSamples, HoldWhatTheGateCounts) {
    const SampleCase& c = GetParam();
    write_file("sample.wav", c.file);
    // The library's first load makes records it keeps for the process (the compatibility
    // library's resampling filter): a first load takes them, so that the count is the sample's.
    free_gated_sample(load_gated_sample("sample.wav"));
    GatedSample gated;
    const AllocationCount count =
        allocation_count([&] { gated = load_gated_sample_within("sample.wav", kSamplesMaxHeld); });
    ASSERT_NE(nullptr, gated.sample) << SDL_GetError();
    EXPECT_EQ(GateRefusal::none, gated.refusal);
    const uint64_t multiplier =
        running_sdl_library() == SdlLibrary::compat ? c.compat_multiplier : c.classic_multiplier;
    // Mono at the mixer's rate counts 1000 * 2 bytes on the classic library and 1000 * 8 on the
    // compatibility library, each plus the chunk record. With a multiplier of 0 the data counts as
    // it is.
    EXPECT_EQ((multiplier > 0 ? c.data * multiplier : c.data) + sizeof(Mix_Chunk), gated.held);
    EXPECT_EQ(gated.held, gated_samples_held());
    // What the mixer holds of it is no more.
    EXPECT_LE(gated.sample->alen + sizeof(Mix_Chunk), gated.held);
    if (allocation_peak_measurable()) {
        EXPECT_LE(count.kept, static_cast<long long>(gated.held)) << "the sample holds more";
    }
    // A load may hold the sample's own memory and the gate's records at once, so the bound is the
    // sum of both.
    expect_peak_within(count.peak, kSampleLoadMaxSize + kLoadRecordsBound, "the load");
    free_gated_sample(gated.sample);
    EXPECT_EQ(0u, gated_samples_held());
}

// The numbers in each entry are the data bytes, the classic multiplier and the compatibility one.
// Six channels of 16 bits make frames of 12 bytes, and 1000 bytes hold 83 whole ones, hence 996.
const SampleCase sample_cases[] = {
    {"stereo 8-bit at the mixer's rate", wav_of(2, 22050, 8), 1000, 0, 0},
    {"mono: twice its size in stereo", wav_of(1, 22050, 8), 1000, 2, 8},
    {"16-bit stereo at twice the rate", wav_of(2, 44100, 16), 1000, 1, 4},
    // Made stereo, then doubled twice in rate.
    {"mono at 4000 Hz", wav_of(1, 4000, 8), 1000, 8, 96},
    {"six channels at the highest rate", wav_of(6, 192000, 16), 996, 1, 4},
    {"a fact and a LIST chunk before the format, another before the data",
     riff_wave(riff_chunk("fact", le_bytes(1000, 4)) + riff_chunk("LIST", "INFO") +
               wav_format_chunk(kPcm, 2, 22050, 8) + riff_chunk("cue ", le_bytes(0, 4)) +
               riff_chunk("data", std::string(1000, '\x80'))),
     1000, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, GatedSamples, testing::ValuesIn(sample_cases));

// FIX(gate-wav-pad-byte): both libraries load the sample the gate read after the pad byte.
TEST_F(GateTest, AnOddLengthChunkBeforeTheFormatLoadsTheFormatBothLibrariesSee) {
    open_mixer(kSixteenBitMixer);
    const std::string data(4000, '\x11');
    // The LIST chunk's 3 bytes are an odd length, and RIFF then adds a pad byte that the length
    // does not count. A reader that misses it looks for the format chunk one byte too early.
    write_file("odd.wav",
               riff_wave(riff_chunk("LIST", "odd") + std::string(1, '\0') +
                         wav_format_chunk(kPcm, 1, 11025, 16) + riff_chunk("data", data)));
    write_file("plain.wav",
               riff_wave(wav_format_chunk(kPcm, 1, 11025, 16) + riff_chunk("data", data)));
    Mix_Chunk* gated = load_gated_sample("odd.wav");
    ASSERT_NE(nullptr, gated) << SDL_GetError();
    // The reference is the same format and data without the LIST chunk, loaded by the mixer
    // directly.
    Mix_Chunk* plain = Mix_LoadWAV("plain.wav");
    ASSERT_NE(nullptr, plain) << SDL_GetError();
    ASSERT_EQ(plain->alen, gated->alen);
    EXPECT_EQ(0, std::memcmp(plain->abuf, gated->abuf, plain->alen));
    // Each is freed by the side that loaded it; the plain chunk is not in the gate's count.
    Mix_FreeChunk(plain);
    free_gated_sample(gated);
}

TEST_F(GateTest, TheChunksThatShowedTwoFormatsAreRefusedOnBothLibraries) {
    open_mixer(kBankMixer);
    write_file("hidden.wav", wav_hiding_a_rate(22050, 64, 66000));
    const GatedSample gated = load_gated_sample_within("hidden.wav", kSamplesMaxHeld);
    EXPECT_EQ(nullptr, gated.sample);
    // The order of chunks decides, not just their presence: sample_cases has a fact and a LIST
    // chunk before the format and loads, while the chunks here are refused.
    EXPECT_EQ(GateRefusal::not_taken, gated.refusal);
    EXPECT_STREQ("no format chunk before its other chunks", SDL_GetError());
}

TEST_F(GateTest, ASampleNeedsAnOpenMixer) {
    write_file("sample.wav", wav_of(2, 22050, 8));
    // No mixer is opened in this test. The same WAV loads in GatedSamples, so the closed mixer is
    // the only cause left.
    const GatedSample gated = load_gated_sample_within("sample.wav", kSamplesMaxHeld);
    EXPECT_EQ(GateRefusal::library_failed, gated.refusal);
    EXPECT_STREQ("the mixer is not open", SDL_GetError());
}

TEST_F(GateTest, AnAdpcmSampleIsRefused) {
    open_mixer(kBankMixer);
    // The file is a well-formed WAV with its chunks in the accepted order, so only the format tag
    // can be the reason.
    write_file("ima.wav", riff_wave(wav_format_chunk(kImaAdpcm, 1, 22050, 4) +
                                    riff_chunk("data", std::string(512, '\x77'))));
    EXPECT_EQ(nullptr, load_gated_sample("ima.wav"));
    EXPECT_STREQ("not a PCM WAV file (format 17)", SDL_GetError());
}

TEST_F(GateTest, FreeingNoSampleDoesNothing) {
    free_gated_sample(nullptr);
    EXPECT_EQ(0u, gated_samples_held());
}

}  // namespace
