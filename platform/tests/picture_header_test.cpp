/*
 * Builds BMP and PNG files in memory, has their headers read and compares what comes back: the
 * surface's size and row pitch, the place of the pixel data and the size of the copy, or the
 * refusal and its message. The accepted and refused pictures stand in tables, and one
 * parameterised test body runs over each table. Small helpers change one property of a plain 5x3
 * picture or splice chunks by hand, so that a row differs from a good file in little more than
 * what it tests. Many limits appear twice, at the last value taken and the first one refused.
 */
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/byte_source.h"
#include "tests/support/picture_files.h"

namespace {

// Values of a BMP header's compression field. The run-length values are paired in the tables with
// the depth they belong to, 8 and 4 bits; bit fields go with 16 and 32 bits.
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
// A chunk's length, type and CRC around its data.
constexpr uint64_t kChunkFrame = 12;
// The signature and IHDR chunk that start a PNG, and the IEND chunk that ends the gate's copy.
constexpr uint64_t kPngStart = 8 + 25;
// A chunk without data is its 12-byte frame alone. The helpers that cut data chunks out of a built
// file also use this to drop the IEND at its end.
constexpr uint64_t kPngEnd = 12;
// Sixteen palette colours.
const std::string kPalette16(48, '\x40');

// The bytes go over as pointer and length, so zero bytes inside a file count too. A temporary
// string may be passed: it lives until the full expression that calls this has ended.
PictureReading read(const std::string& file) {
    return read_picture_header(
        ByteSource::of(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

// Puts the info header's size first, where bmp_form takes it last. That size picks the header's
// version: 12 is the core header, 40 v3, 108 v4 and 124 v5.
BmpFile bmp(uint32_t info_size, int32_t width, int32_t height, uint16_t bits) {
    return bmp_form(width, height, bits, info_size);
}

// Takes the form by value, changes the copy and returns it, so a table row can be written as one
// expression. `change` is a plain function pointer: a lambda passed here can capture nothing and
// may use only constants and names of namespace scope.
BmpFile with(BmpFile form, void (*change)(BmpFile&)) {
    change(form);
    return form;
}

// The same for PNG forms; the type of the first argument picks the overload.
PngFile with(PngFile form, void (*change)(PngFile&)) {
    change(form);
    return form;
}

// What a good BMP must give. The pitch and surface size describe the surface in memory,
// data_offset and data_size the rows in the file, and the two differ below 8 bits. A 1-bit row of
// 5 pixels takes 1 byte, padded to 4, so 3 rows are 12 bytes in the file; on the surface each
// pixel is a byte, 5 padded to 8, which makes 24.
struct BmpTaken {
    const char* what;
    BmpFile form;
    int bytes_per_pixel;
    uint32_t pitch;
    uint64_t surface_size;
    uint32_t palette_colours;
    uint64_t data_offset;
    uint64_t data_size;
};

// GoogleTest finds this by the argument's type and prints the case's name when it fails, instead
// of the struct's raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const BmpTaken& c, std::ostream* os) {
    *os << c.what;
}

// Holds no state of its own: it gives the suite its name and carries the row.
class BmpHeaderTaken : public testing::TestWithParam<BmpTaken> {};

TEST_P(BmpHeaderTaken, GivesTheSurfaceTheRowsAndTheCopy) {
    const BmpTaken& c = GetParam();
    const std::string file = bmp_file(c.form);
    const PictureReading reading = read(file);
    // Stops the test on a refusal, so that the fields of a header that was not taken are not
    // compared.
    ASSERT_TRUE(reading.outcome.taken()) << reading.outcome.cause;
    const PictureHeader& header = reading.header;
    EXPECT_EQ(PictureFormat::bmp, header.format);
    EXPECT_EQ(c.form.width, header.width);
    // A negative height marks rows stored from the top down; the header gives the plain count, so
    // -3 must come back as 3. Negating INT32_MIN would overflow, so that height belongs in the
    // refused table.
    EXPECT_EQ(c.form.height < 0 ? -c.form.height : c.form.height, header.height);
    EXPECT_EQ(c.bytes_per_pixel, header.bytes_per_pixel);
    EXPECT_EQ(c.pitch, header.pitch);
    EXPECT_EQ(c.surface_size, header.surface_size);
    EXPECT_EQ(c.palette_colours, header.palette_colours);
    EXPECT_EQ(c.data_offset, header.data.offset);
    EXPECT_EQ(c.data_size, header.data.size);
    // The copy is the file up to the end of its rows, whatever follows them.
    EXPECT_EQ(c.data_offset + c.data_size, header.copy_size);
    // The same size reached from the other end, which also checks the table's offsets against the
    // file built. With "junk" after the rows the file has 54 + 48 + 4 = 106 bytes and the copy
    // 102.
    EXPECT_EQ(file.size() - c.form.after.size(), header.copy_size);
}

// Each row gives the name, the form, bytes a pixel, pitch, surface size, palette colours, then
// offset and size of the rows. Offsets add the 14-byte file header, the info header and the
// palette: a core header's colours take 3 bytes each, so 14 + 12 + 2 * 3 = 32, the later headers'
// 4 bytes, so 3 colours start the rows at 54 + 12 = 66. Without a colour count a palette is full:
// 256 colours give 54 + 1024 = 1078.
const BmpTaken bmp_taken[] = {
    {"core header, 1 bit", bmp(12, 5, 3, 1), 1, 8, 24, 2, 14 + 12 + 2 * 3, 12},
    {"core header, 24 bits", bmp(12, 5, 3, 24), 3, 16, 48, 0, 26, 48},
    {"v3 header, 4 bits", bmp(40, 5, 3, 4), 1, 8, 24, 16, 14 + 40 + 64, 12},
    {"v3 header, 8 bits of 3 colours",
     with(bmp(40, 5, 3, 8), [](BmpFile& f) { f.colours_used = 3; }), 1, 8, 24, 3, 66, 24},
    {"v3 header, 8 bits, top-down", bmp(40, 5, -3, 8), 1, 8, 24, 256, 1078, 24},
    {"v3 header, 16 bits", bmp(40, 5, 3, 16), 2, 12, 36, 0, 54, 36},
    {"v3 header, 16-bit bit fields",
     with(bmp(40, 5, 3, 16),
          [](BmpFile& f) {
              // With a 40-byte header the three masks follow it as 12 extra bytes, which moves the
              // rows from 54 to 66. The masks split the 16 bits into 5, 6 and 5.
              f.compression = kBitFields;
              f.masks = {0xf800, 0x07e0, 0x001f};
          }),
     2, 12, 36, 0, 66, 36},
    {"v3 header, 24 bits", bmp(40, 5, 3, 24), 3, 16, 48, 0, 54, 48},
    {"v3 header, 32 bits", bmp(40, 5, 3, 32), 4, 20, 60, 0, 54, 60},
    {"v3 header, 32-bit bit fields",
     with(bmp(40, 5, 3, 32),
          [](BmpFile& f) {
              // The masks take the same 12 bytes at 32 bits. The rows need no padding here: 5
              // pixels of 4 bytes make 20.
              f.compression = kBitFields;
              f.masks = {0xff0000, 0xff00, 0xff};
          }),
     4, 20, 60, 0, 66, 60},
    {"v4 header, 32-bit bit fields with alpha",
     with(bmp(108, 5, 3, 32),
          [](BmpFile& f) {
              // A v4 header has room for the masks inside its 108 bytes, alpha included, so
              // nothing is added and the rows start at 14 + 108 = 122.
              f.compression = kBitFields;
              f.masks = {0xff0000, 0xff00, 0xff, 0xff000000};
          }),
     4, 20, 60, 0, 122, 60},
    {"v4 header, 4 bits", bmp(108, 5, 3, 4), 1, 8, 24, 16, 14 + 108 + 64, 12},
    {"v5 header, 16 bits", bmp(124, 5, 3, 16), 2, 12, 36, 0, 138, 36},
    {"v5 header, 8 bits, top-down", bmp(124, 5, -3, 8), 1, 8, 24, 256, 14 + 124 + 1024, 24},
    {"v5 header, 24 bits", bmp(124, 5, 3, 24), 3, 16, 48, 0, 138, 48},
    {"a gap before the rows", with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.gap = 100; }), 3, 16, 48,
     0, 154, 48},
    {"the longest gap before the rows",
     with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.gap = kBmpPixelGapMax; }), 3, 16, 48, 0,
     54 + kBmpPixelGapMax, 48},
    {"junk after the rows", with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.after = "junk"; }), 3, 16,
     48, 0, 54, 48},
    {"16 colours at 4 bits, the most",
     with(bmp(40, 5, 3, 4), [](BmpFile& f) { f.colours_used = 16; }), 1, 8, 24, 16, 118, 12},
    {"the longest side", bmp(40, kPictureSideMax, 1, 1), 1, 4096, 4096, 2, 62, 512},
    {"the longest side, top-down", bmp(40, 1, -kPictureSideMax, 8), 1, 4, 16384, 256, 1078, 16384},
    {"a surface of the most a picture holds", bmp(40, 2048, 2048, 1), 1, 2048, kPictureMaxSize, 2,
     62, 256 * 2048},
};

// The cases are numbered by their place in the table, so a row put in the middle changes the test
// names of the rows after it.
INSTANTIATE_TEST_SUITE_P(Cases, BmpHeaderTaken, testing::ValuesIn(bmp_taken));

// One file that must be turned down, with the kind of refusal and the message. BMP and PNG rows
// share this type and its test.
struct Refused {
    const char* what;
    std::string (*file)();  // made when the test runs, as some take a while
    GateRefusal refusal;
    const char* cause;
};

void PrintTo(const Refused& c, std::ostream* os) {
    *os << c.what;
}

class PictureHeaderRefused : public testing::TestWithParam<Refused> {};

// The whole message has to match, numbers included, so a change to the reader's wording must be
// made in the tables too. It also shows which reason is given when a file has more than one thing
// wrong.
TEST_P(PictureHeaderRefused, SaysWhy) {
    const Refused& c = GetParam();
    const PictureReading reading = read(c.file());
    EXPECT_EQ(c.refusal, reading.outcome.refusal);
    EXPECT_EQ(c.cause, reading.outcome.cause);
}

// Drops the last byte of the rows, as long as the form puts nothing after them. At 24 bits and 5
// pixels that byte is padding (15 bytes of pixels, padded to 16); at 32 bits it belongs to a
// pixel. Both must be refused.
std::string one_byte_short(const BmpFile& form) {
    const std::string file = bmp_file(form);
    return file.substr(0, file.size() - 1);
}

// Short names for the tables. The rows use kTooLarge for a side or a surface over the limit, and
// kNotTaken for the other refusals.
constexpr GateRefusal kNotTaken = GateRefusal::not_taken;
constexpr GateRefusal kTooLarge = GateRefusal::too_large;

// The lambdas capture nothing, so they convert to the plain function pointer that Refused holds.
// Rows that set pixel_bytes to a few bytes claim a size without carrying its pixels; their
// expected cause is the size, not the missing rows, so the reader has to judge the size first. The
// lowest 32-bit height has no positive counterpart in 32 bits, yet the message must give it as
// 2147483648.
const Refused bmp_refused[] = {
    {"neither a BMP nor a PNG", [] { return std::string("GIF89a and more"); }, kNotTaken,
     "not a BMP or PNG picture"},
    {"an empty file", [] { return std::string(""); }, kNotTaken, "not a BMP or PNG picture"},
    {"a header cut short", [] { return bmp_file(bmp(40, 5, 3, 8)).substr(0, 16); }, kNotTaken,
     "a BMP header cut short"},
    {"a v5 header cut short", [] { return bmp_file(bmp(124, 5, 3, 24)).substr(0, 14 + 100); },
     kNotTaken, "a BMP header cut short"},
    {"a 64-byte header", [] { return bmp_file(bmp(64, 5, 3, 24)); }, kNotTaken,
     "a BMP header of 64 bytes, not 12, 40, 108 or 124"},
    {"no width", [] { return bmp_file(bmp(40, 0, 3, 24)); }, kNotTaken,
     "a BMP 0 pixels wide and 3 high"},
    {"a negative width",
     [] { return bmp_file(with(bmp(40, -5, 3, 24), [](BmpFile& f) { f.pixel_bytes = 0; })); },
     kNotTaken, "a BMP -5 pixels wide and 3 high"},
    {"no height", [] { return bmp_file(bmp(40, 5, 0, 24)); }, kNotTaken,
     "a BMP 5 pixels wide and 0 high"},
    {"200 bytes that claim 30000x30000 pixels",
     [] {
         // The 146 row bytes bring the file to 14 + 40 + 146 = 200 bytes, while the claimed
         // picture would need 30000 rows of 90000 bytes.
         return bmp_file(with(bmp(40, 30000, 30000, 24), [](BmpFile& f) { f.pixel_bytes = 146; }));
     },
     kTooLarge, "a picture of 30000x30000 pixels, more than 4096 a side"},
    {"one pixel wider than the longest side",
     [] { return bmp_file(bmp(40, kPictureSideMax + 1, 1, 1)); }, kTooLarge,
     "a picture of 4097x1 pixels, more than 4096 a side"},
    {"one row more than the longest side, top-down",
     [] { return bmp_file(bmp(40, 1, -(kPictureSideMax + 1), 8)); }, kTooLarge,
     "a picture of 1x4097 pixels, more than 4096 a side"},
    {"the lowest 32-bit height",
     [] { return bmp_file(with(bmp(40, 1, INT32_MIN, 8), [](BmpFile& f) { f.pixel_bytes = 4; })); },
     kTooLarge, "a picture of 1x2147483648 pixels, more than 4096 a side"},
    {"a core header's widest",
     [] { return bmp_file(with(bmp(12, 65535, 1, 24), [](BmpFile& f) { f.pixel_bytes = 4; })); },
     kTooLarge, "a picture of 65535x1 pixels, more than 4096 a side"},
    {"a surface one row past the most a picture holds",
     [] { return bmp_file(bmp(40, 2048, 2049, 1)); }, kTooLarge,
     "a picture of 2048x2049 pixels holds 4196352 bytes at 1 byte a pixel, more than 4 MiB"},
    {"1024x1025 at 32 bits",
     [] { return bmp_file(with(bmp(40, 1024, 1025, 32), [](BmpFile& f) { f.pixel_bytes = 4; })); },
     kTooLarge,
     "a picture of 1024x1025 pixels holds 4198400 bytes at 4 bytes a pixel, more than 4 MiB"},
    {"2 bits a pixel", [] { return bmp_file(bmp(40, 5, 3, 2)); }, kNotTaken,
     "2 bits a pixel, not 1, 4, 8, 16, 24 or 32"},
    {"15 bits a pixel", [] { return bmp_file(bmp(40, 5, 3, 15)); }, kNotTaken,
     "15 bits a pixel, not 1, 4, 8, 16, 24 or 32"},
    {"no bits a pixel", [] { return bmp_file(bmp(40, 5, 3, 0)); }, kNotTaken,
     "0 bits a pixel, not 1, 4, 8, 16, 24 or 32"},
    // FIX(gate-bmp-run-lengths): refused on both libraries, as the classic one refuses them.
    {"8-bit run lengths",
     [] { return bmp_file(with(bmp(40, 5, 3, 8), [](BmpFile& f) { f.compression = kRle8; })); },
     kNotTaken, "a run-length compressed BMP, which the classic library does not read"},
    {"4-bit run lengths",
     [] { return bmp_file(with(bmp(40, 5, 3, 4), [](BmpFile& f) { f.compression = kRle4; })); },
     kNotTaken, "a run-length compressed BMP, which the classic library does not read"},
    {"bit fields at 24 bits",
     [] {
         // The depth is what is wrong here: the same compression value is taken at 16 and 32 bits
         // in bmp_taken.
         return bmp_file(with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.compression = kBitFields; }));
     },
     kNotTaken, "bit fields for 24 bits a pixel, not 16 or 32"},
    {"a compression of its own",
     [] { return bmp_file(with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.compression = 4; })); },
     kNotTaken, "a BMP of compression 4"},
    // FIX(gate-bmp-palette-count): more colours than 8 bits give would overrun the palette.
    {"257 colours at 8 bits",
     [] { return bmp_file(with(bmp(40, 5, 3, 8), [](BmpFile& f) { f.colours_used = 257; })); },
     kNotTaken, "257 palette colours for 8 bits a pixel, more than 256"},
    {"17 colours at 4 bits",
     [] { return bmp_file(with(bmp(40, 5, 3, 4), [](BmpFile& f) { f.colours_used = 17; })); },
     kNotTaken, "17 palette colours for 4 bits a pixel, more than 16"},
    {"4294967295 colours",
     [] {
         return bmp_file(with(bmp(40, 5, 3, 8), [](BmpFile& f) {
             // The largest count the field can hold. At 4 bytes a colour the palette's size would
             // no longer fit in 32 bits, so the count has to be refused as it stands.
             f.colours_used = 0xffffffffu;
             // Keeps the file that is built small, whatever the count in its header claims.
             f.palette_entries = 2;
         }));
     },
     kNotTaken, "4294967295 palette colours for 8 bits a pixel, more than 256"},
    {"rows that start inside the header",
     [] { return bmp_file(with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.pixel_offset = 40; })); },
     kNotTaken, "pixel rows at byte 40, inside its first 54 bytes of header and palette"},
    {"rows that start inside the palette",
     [] { return bmp_file(with(bmp(40, 5, 3, 8), [](BmpFile& f) { f.pixel_offset = 100; })); },
     kNotTaken, "pixel rows at byte 100, inside its first 1078 bytes of header and palette"},
    {"rows that start inside the bit masks",
     [] {
         return bmp_file(with(bmp(40, 5, 3, 16), [](BmpFile& f) {
             f.compression = kBitFields;
             f.masks = {0xf800, 0x07e0, 0x001f};
             // Byte 54 is where the header ends and the first mask begins. With 12 bytes of masks
             // the rows can start at 66 at the earliest.
             f.pixel_offset = 54;
         }));
     },
     kNotTaken, "pixel rows at byte 54, inside its first 66 bytes of header and palette"},
    {"one byte past the longest gap before the rows",
     [] {
         // One more than the gap that bmp_taken accepts, so the two rows together fix the limit at
         // exactly 65536.
         return bmp_file(with(bmp(40, 5, 3, 24), [](BmpFile& f) { f.gap = kBmpPixelGapMax + 1; }));
     },
     kNotTaken, "pixel rows 65537 bytes past its header and palette, more than 65536"},
    {"rows one byte short", [] { return one_byte_short(bmp(40, 5, 3, 24)); }, kNotTaken,
     "its pixel rows run past the end of the file"},
    {"a top-down picture one byte short", [] { return one_byte_short(bmp(108, 5, -3, 32)); },
     kNotTaken, "its pixel rows run past the end of the file"},
};

// The prefix keeps these cases apart from the PNG ones, which run through the same fixture.
INSTANTIATE_TEST_SUITE_P(Bmp, PictureHeaderRefused, testing::ValuesIn(bmp_refused));

// What a good PNG must give. There are no offsets here: the test works out the compressed size,
// the chunk count and the copy's size from the form itself.
struct PngTaken {
    const char* what;
    PngFile form;
    int bytes_per_pixel;
    uint32_t pitch;
    uint64_t surface_size;
    uint32_t palette_colours;
};

void PrintTo(const PngTaken& c, std::ostream* os) {
    *os << c.what;
}

class PngHeaderTaken : public testing::TestWithParam<PngTaken> {};

TEST_P(PngHeaderTaken, GivesTheSurfaceTheDataAndTheCopy) {
    const PngTaken& c = GetParam();
    const std::string file = png_file(c.form);
    const PictureReading reading = read(file);
    ASSERT_TRUE(reading.outcome.taken()) << reading.outcome.cause;
    const PictureHeader& header = reading.header;
    EXPECT_EQ(PictureFormat::png, header.format);
    // The form keeps its sides unsigned, as a PNG stores them, while the header's are signed; the
    // casts are exact, since the sides taken are at most 4096.
    EXPECT_EQ(static_cast<int32_t>(c.form.width), header.width);
    EXPECT_EQ(static_cast<int32_t>(c.form.height), header.height);
    EXPECT_EQ(c.bytes_per_pixel, header.bytes_per_pixel);
    EXPECT_EQ(c.pitch, header.pitch);
    EXPECT_EQ(c.surface_size, header.surface_size);
    EXPECT_EQ(c.palette_colours, header.palette_colours);
    // The data chunks' data, whatever the chunks they are cut into.
    const std::string compressed = png_data(c.form);
    EXPECT_EQ(compressed.size(), header.compressed_size);
    // A chunk size of 0 in the form means one chunk with all the data. The division below needs
    // data that is not empty.
    const size_t chunk = c.form.data_chunk_size > 0 ? c.form.data_chunk_size : compressed.size();
    // Division rounded up, as the last chunk may be shorter: 20 bytes in chunks of 7 would give
    // (20 + 6) / 7 = 3. With a single chunk it comes to 1.
    EXPECT_EQ((compressed.size() + chunk - 1) / chunk, header.data_chunks);
    // The copy: the signature and IHDR, PLTE and tRNS as they are, one IDAT chunk and IEND.
    const uint64_t palette = c.form.palette.empty() ? 0 : kChunkFrame + c.form.palette.size();
    // Like the palette, an absent chunk adds nothing, not even its 12-byte frame.
    const uint64_t transparency =
        c.form.transparency.empty() ? 0 : kChunkFrame + c.form.transparency.size();
    // A plain RGB picture with n compressed bytes gives 33 + 12 + n + 12 = 57 + n, and a palette
    // of 16 colours adds 12 + 48 = 60. Chunks from before_data and after_data are not in the sum,
    // so the copy must leave them out. IEND is counted even for the form that has none.
    EXPECT_EQ(kPngStart + palette + transparency + kChunkFrame + compressed.size() + kPngEnd,
              header.copy_size);
}

// The most compressed data a 5x3 RGB picture may hold: its rows (3 of a filter byte and 15
// bytes), an eighth more and the slack.
constexpr uint64_t kMostDataOf5x3Rgb = 48 + 6 + kPngDataSlack;

// Each row gives the name, the form, bytes a pixel, pitch, surface size and palette colours.
// Samples of 16 bits come down to 8, and grey below 8 bits goes up to a byte. An alpha channel
// makes 4 bytes a pixel; a transparent grey makes 2, so 5 pixels take 10 bytes, padded to 12. The
// table is filled at start-up and copies kPalette16, so that constant has to be defined above it
// in this same source.
const PngTaken png_taken[] = {
    {"RGB", png_form(5, 3, 8, 2), 3, 16, 48, 0},
    {"16-bit RGB", png_form(5, 3, 16, 2), 3, 16, 48, 0},
    {"RGB and alpha", png_form(5, 3, 8, 6), 4, 20, 60, 0},
    {"16-bit RGB and alpha", png_form(5, 3, 16, 6), 4, 20, 60, 0},
    {"1-bit grey", png_form(5, 3, 1, 0), 1, 8, 24, 0},
    {"2-bit grey", png_form(5, 3, 2, 0), 1, 8, 24, 0},
    {"4-bit grey", png_form(5, 3, 4, 0), 1, 8, 24, 0},
    {"8-bit grey", png_form(5, 3, 8, 0), 1, 8, 24, 0},
    {"16-bit grey", png_form(5, 3, 16, 0), 1, 8, 24, 0},
    {"grey with a transparent grey",
     with(png_form(5, 3, 8, 0), [](PngFile& f) { f.transparency = std::string("\0\5", 2); }), 2, 12,
     36, 0},
    {"grey and alpha", png_form(5, 3, 8, 4), 4, 20, 60, 0},
    {"16-bit grey and alpha", png_form(5, 3, 16, 4), 4, 20, 60, 0},
    {"RGB with a transparent colour",
     with(png_form(5, 3, 8, 2),
          [](PngFile& f) { f.transparency = std::string("\0\1\0\2\0\3", 6); }),
     3, 16, 48, 0},
    {"1-bit palette",
     with(png_form(5, 3, 1, 3), [](PngFile& f) { f.palette = std::string(6, 'p'); }), 1, 8, 24, 2},
    {"2-bit palette", with(png_form(5, 3, 2, 3), [](PngFile& f) { f.palette = kPalette16; }), 1, 8,
     24, 16},
    {"4-bit palette", with(png_form(5, 3, 4, 3), [](PngFile& f) { f.palette = kPalette16; }), 1, 8,
     24, 16},
    {"8-bit palette of 256 colours",
     with(png_form(5, 3, 8, 3), [](PngFile& f) { f.palette = std::string(768, 'p'); }), 1, 8, 24,
     256},
    {"a palette with one transparent colour, the others opaque",
     with(png_form(5, 3, 8, 3),
          [](PngFile& f) {
              f.palette = kPalette16;
              // One alpha value for each of the first three colours: only the second is
              // transparent, and colours past the end of the list are opaque. The explicit length
              // is needed, as the string would otherwise end at its zero byte. One fully
              // transparent colour leaves the surface at a byte a pixel.
              f.transparency = std::string("\xff\0\xff", 3);
          }),
     1, 8, 24, 16},
    {"a palette with every colour opaque",
     with(png_form(5, 3, 8, 3),
          [](PngFile& f) {
              f.palette = kPalette16;
              // Alpha values that are all 255 change nothing, so the chunk's presence alone must
              // not lead to 4 bytes a pixel.
              f.transparency = "\xff\xff";
          }),
     1, 8, 24, 16},
    {"a palette with two transparent colours",
     with(png_form(5, 3, 8, 3),
          [](PngFile& f) {
              f.palette = kPalette16;
              // With two transparent colours a single marked palette entry is no longer enough,
              // and the surface needs an alpha value in each pixel.
              f.transparency = std::string(2, '\0');
          }),
     4, 20, 60, 16},
    {"a palette with a half-transparent colour",
     with(png_form(5, 3, 8, 3),
          [](PngFile& f) {
              f.palette = kPalette16;
              // Even one colour that is partly transparent calls for 4 bytes a pixel, as it can be
              // neither simply shown nor left out.
              f.transparency = "\x80";
          }),
     4, 20, 60, 16},
    {"interlaced", with(png_form(5, 3, 8, 2), [](PngFile& f) { f.interlace = 1; }), 3, 16, 48, 0},
    {"a suggested palette in an RGB picture",
     with(png_form(5, 3, 8, 2), [](PngFile& f) { f.palette = kPalette16; }), 3, 16, 48, 16},
    {"chunks the decoder may leave out, before and after the data",
     with(png_form(5, 3, 8, 2),
          [](PngFile& f) {
              // A small first letter in a chunk's type tells a decoder that it may skip the chunk.
              // The text's length of 22 counts the zero byte between keyword and text: 7 + 1 + 14.
              f.before_data = png_chunk("gAMA", std::string(4, '\1')) +
                              png_chunk("tEXt", std::string("Comment\0a long comment", 22));
              // A chunk that may be skipped is also accepted behind the data, where PLTE and tRNS
              // are refused.
              f.after_data = png_chunk("tIME", std::string(7, '\0'));
          }),
     3, 16, 48, 0},
    {"data in chunks of 7 bytes",
     with(png_form(5, 3, 8, 2), [](PngFile& f) { f.data_chunk_size = 7; }), 3, 16, 48, 0},
    {"no IEND", with(png_form(5, 3, 8, 2), [](PngFile& f) { f.end = false; }), 3, 16, 48, 0},
    {"the most compressed data its rows may take",
     with(png_form(5, 3, 8, 2),
          [](PngFile& f) { f.compressed = std::string(kMostDataOf5x3Rgb, 'z'); }),
     3, 16, 48, 0},
    {"the longest side", png_form(kPictureSideMax, 1, 8, 2), 3, 12288, 12288, 0},
    {"a surface of the most a picture holds", png_form(1024, 1024, 8, 6), 4, 4096, kPictureMaxSize,
     0},
    {"a grey surface of the most a picture holds", png_form(2048, 2048, 1, 0), 1, 2048,
     kPictureMaxSize, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PngHeaderTaken, testing::ValuesIn(png_taken));

// A 5x3 RGB file whose chunks after the header are `chunks`.
std::string png_with_chunks(const std::string& chunks) {
    // Keeps the first 33 bytes, the signature and the header chunk, and drops the rest. No IEND is
    // added: a caller that wants one has to pass it in.
    const std::string file = png_file(png_form(5, 3, 8, 2));
    return file.substr(0, kPngStart) + chunks;
}

std::string data_chunk() {
    const std::string file = png_file(png_form(5, 3, 8, 2));
    // The type stands 4 bytes into a chunk, behind the length, so the chunk itself starts 4 bytes
    // earlier.
    const size_t at = file.find("IDAT") - 4;
    // Takes everything up to the closing IEND, which is right because this form puts no other
    // chunk after the data.
    return file.substr(at, file.size() - at - kPngEnd);
}

std::string damaged(std::string chunk) {
    // A chunk ends with its CRC, so flipping the lowest bit of the last byte spoils the checksum
    // and leaves length, type and data as they were.
    chunk.back() = static_cast<char>(chunk.back() ^ 1);
    return chunk;
}

// A palette picture whose chunks after the header are `chunks`.
std::string palette_png_with_chunks(const std::string& chunks) {
    // The form sets no palette, so each caller decides whether a PLTE chunk comes, how often and
    // in what place.
    const std::string file = png_file(png_form(5, 3, 8, 3));
    return file.substr(0, kPngStart) + chunks;
}

// Cut out the same way as in data_chunk, but from a palette picture, so that the data comes from
// the same form as the header it is put behind.
std::string palette_data_chunk() {
    const std::string file = png_file(png_form(5, 3, 8, 3));
    const size_t at = file.find("IDAT") - 4;
    return file.substr(at, file.size() - at - kPngEnd);
}

// `count` chunks in all: the header, tEXt chunks, the data and IEND.
std::string png_of_chunks(uint32_t count) {
    std::string texts;
    // The count must be at least 3, or the unsigned subtraction wraps round to a huge number. At
    // the limit of 65536 this adds 65533 empty chunks of 12 bytes, about 786 KB.
    for (uint32_t i = 0; i < count - 3; ++i)
        texts += png_chunk("tEXt", "");
    return png_with_chunks(texts + data_chunk() + png_chunk("IEND", ""));
}

// A 5x3 RGB file with its header's bytes at `changes` (offsets in the file) changed.
std::string with_header_bytes(std::initializer_list<std::pair<size_t, char>> changes) {
    // The header's 13 bytes of data start at 16, after the signature, a length and a type: width
    // at 16, height at 20, then one byte each for depth (24), colour type (25), compression (26),
    // filter (27) and interlace (28). Changes to bytes 8 to 15 or 29 to 32 would be lost, as the
    // chunk is built anew around its data.
    std::string file = png_file(png_form(5, 3, 8, 2));
    for (const auto& change : changes)
        file[change.first] = change.second;
    // The CRC made again, so that only the field is wrong.
    return file.substr(0, 8) + png_chunk("IHDR", file.substr(16, 13)) + file.substr(kPngStart);
}

// Where a chunk's content or place is at fault, its CRC is made by png_chunk and therefore right,
// so the checksum is not what gets it refused; the rows for damaged chunks break the CRC on
// purpose.
const Refused png_refused[] = {
    {"a PNG signature cut short", [] { return std::string("\x89PNG\r\n", 6); }, kNotTaken,
     "not a BMP or PNG picture"},
    {"a header cut short", [] { return png_file(png_form(5, 3, 8, 2)).substr(0, 20); }, kNotTaken,
     "a PNG that does not start with its header chunk"},
    {"another chunk first",
     [] {
         // A whole valid picture follows the foreign chunk, so its place in front of the header is
         // the one thing wrong.
         return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("tEXt", "hello") +
                png_file(png_form(5, 3, 8, 2)).substr(8);
     },
     kNotTaken, "a PNG that does not start with its header chunk"},
    {"a damaged header chunk",
     [] { return png_file(png_form(5, 3, 8, 2)).substr(0, kPngStart - 1) + "!"; }, kNotTaken,
     "a damaged header chunk (its CRC)"},
    {"no width",
     [] {
         // Numbers in a PNG are stored high byte first, so byte 19 is the lowest of the width and
         // turns 5 into 0.
         return with_header_bytes({{19, 0}});
     },
     kNotTaken, "a PNG 0 pixels wide and 3 high"},
    {"300 bytes that claim 12000x12000 pixels",
     [] {
         // Giving the compressed data outright keeps the file small; the claimed sides have to be
         // refused without regard to how little data there is.
         return png_file(with(png_form(12000, 12000, 8, 2),
                              [](PngFile& f) { f.compressed = std::string(230, 'z'); }));
     },
     kTooLarge, "a picture of 12000x12000 pixels, more than 4096 a side"},
    {"one pixel wider than the longest side",
     [] { return png_file(png_form(kPictureSideMax + 1, 1, 8, 2)); }, kTooLarge,
     "a picture of 4097x1 pixels, more than 4096 a side"},
    {"2^31 pixels high",
     [] {
         // Sets the highest bit of the height, 0x80000003 = 2147483651. Read as a signed number it
         // would be negative and slip under an upper limit.
         return with_header_bytes({{20, '\x80'}});
     },
     kTooLarge, "a picture of 5x2147483651 pixels, more than 4096 a side"},
    {"a surface one row past the most a picture holds",
     [] { return png_file(png_form(1024, 1025, 8, 6)); }, kTooLarge,
     "a picture of 1024x1025 pixels holds 4198400 bytes at 4 bytes a pixel, more than 4 MiB"},
    {"4-bit RGB",
     [] {
         return with_header_bytes({{24, 4}});
     },
     kNotTaken, "colour type 2 at 4 bits, not a valid pair"},
    {"colour type 1",
     [] {
         return with_header_bytes({{25, 1}});
     },
     kNotTaken, "colour type 1 at 8 bits, not a valid pair"},
    {"a 16-bit palette",
     [] {
         // Both bytes change, because 16 bits is a valid depth for the form's RGB; a palette
         // picture may have 1, 2, 4 or 8.
         return with_header_bytes({{24, 16}, {25, 3}});
     },
     kNotTaken, "colour type 3 at 16 bits, not a valid pair"},
    {"compression method 1",
     [] {
         return with_header_bytes({{26, 1}});
     },
     kNotTaken, "an unknown compression, filter or interlace method"},
    {"interlace method 2",
     [] {
         // Methods 0 and 1 are both taken, the latter by the "interlaced" row of png_taken, so 2
         // is the first unknown one.
         return with_header_bytes({{28, 2}});
     },
     kNotTaken, "an unknown compression, filter or interlace method"},
    {"a data chunk cut short",
     [] { return png_file(png_form(5, 3, 8, 2)).substr(0, kPngStart + 20); }, kNotTaken,
     "a chunk runs past the end of the file"},
    {"a chunk's length cut short",
     [] { return png_with_chunks(data_chunk() + std::string(2, '\0')); }, kNotTaken,
     "a chunk cut short"},
    {"a chunk longer than 2^31 - 1 bytes",
     [] { return png_with_chunks(std::string("\x80\0\0\0tEXt", 8) + data_chunk()); }, kNotTaken,
     "a chunk runs past the end of the file"},
    {"one chunk more than a PNG may have", [] { return png_of_chunks(kPngChunksMax + 1); },
     kNotTaken, "more than 65536 chunks"},
    {"data chunks apart",
     [] { return png_with_chunks(data_chunk() + png_chunk("tEXt", "") + data_chunk()); }, kNotTaken,
     "data chunks apart from each other"},
    {"a second header chunk",
     [] { return png_with_chunks(png_file(png_form(5, 3, 8, 2)).substr(8, 25) + data_chunk()); },
     kNotTaken, "a second header chunk"},
    {"a chunk that must be known to be read",
     [] { return png_with_chunks(png_chunk("CgBI", "abcd") + data_chunk()); }, kNotTaken,
     "a chunk \"CgBI\" that must be known to be read"},
    {"no data", [] { return png_with_chunks(png_chunk("IEND", "")); }, kNotTaken, "no image data"},
    {"palette colours without a palette",
     [] { return palette_png_with_chunks(palette_data_chunk()); }, kNotTaken,
     "palette colours without a palette"},
    {"a palette after the data",
     [] { return palette_png_with_chunks(palette_data_chunk() + png_chunk("PLTE", kPalette16)); },
     kNotTaken, "a PLTE chunk after the data"},
    {"a second palette",
     [] {
         // Both palettes are valid on their own and equal; the repetition alone is refused.
         return palette_png_with_chunks(png_chunk("PLTE", kPalette16) +
                                        png_chunk("PLTE", kPalette16) + palette_data_chunk());
     },
     kNotTaken, "a second palette"},
    {"a palette in a grey picture",
     [] {
         // A palette is taken in an RGB picture, where it is a mere suggestion, but not in a grey
         // one.
         return png_file(with(png_form(5, 3, 8, 0), [](PngFile& f) { f.palette = kPalette16; }));
     },
     kNotTaken, "a palette in a grey PNG"},
    {"a palette of 4 bytes",
     [] { return palette_png_with_chunks(png_chunk("PLTE", "abcd") + palette_data_chunk()); },
     kNotTaken, "a palette chunk of length 4, not 3 to 768 in threes"},
    {"a palette of 257 colours",
     [] {
         // 257 colours are 771 bytes, which divides by three, so this row tests the upper limit of
         // 768; the 4-byte palette above tests the division.
         return palette_png_with_chunks(png_chunk("PLTE", std::string(771, 'p')) +
                                        palette_data_chunk());
     },
     kNotTaken, "a palette chunk of length 771, not 3 to 768 in threes"},
    {"a damaged palette",
     [] {
         return palette_png_with_chunks(damaged(png_chunk("PLTE", kPalette16)) +
                                        palette_data_chunk());
     },
     kNotTaken, "a damaged palette chunk (its CRC)"},
    {"transparency with an alpha channel",
     [] {
         // Colour type 6 has alpha in each pixel already, so a tRNS chunk of whatever length does
         // not fit it.
         return png_file(with(png_form(5, 3, 8, 6), [](PngFile& f) { f.transparency = "\x80"; }));
     },
     kNotTaken, "a transparency chunk that does not fit colour type 6 (length 1)"},
    {"more transparent colours than the palette's",
     [] {
         return png_file(with(png_form(5, 3, 8, 3), [](PngFile& f) {
             f.palette = std::string(6, 'p');
             // Three alpha values for a palette of two colours (6 bytes). Fewer values than
             // colours are allowed, more are not.
             f.transparency = "\x80\x80\x80";
         }));
     },
     kNotTaken, "a transparency chunk that does not fit colour type 3 (length 3)"},
    {"transparency before the palette",
     [] {
         // When tRNS comes first there are no palette colours yet for its values to belong to, so
         // even a length of 1 is too long.
         return palette_png_with_chunks(png_chunk("tRNS", "\x80") + png_chunk("PLTE", kPalette16) +
                                        palette_data_chunk());
     },
     kNotTaken, "a transparency chunk that does not fit colour type 3 (length 1)"},
    {"a transparent grey of 1 byte",
     [] {
         // A transparent grey is one 16-bit number even when the picture has 8 bits, so the chunk
         // must hold 2 bytes, as the matching row of png_taken does.
         return png_file(with(png_form(5, 3, 8, 0), [](PngFile& f) { f.transparency = "\x05"; }));
     },
     kNotTaken, "a transparency chunk that does not fit colour type 0 (length 1)"},
    {"transparency after the data",
     [] {
         return palette_png_with_chunks(png_chunk("PLTE", kPalette16) + palette_data_chunk() +
                                        png_chunk("tRNS", "\x80"));
     },
     kNotTaken, "a tRNS chunk after the data"},
    {"a second transparency chunk",
     [] {
         return palette_png_with_chunks(png_chunk("PLTE", kPalette16) + png_chunk("tRNS", "\x80") +
                                        png_chunk("tRNS", "\x80") + palette_data_chunk());
     },
     kNotTaken, "a second transparency chunk"},
    {"a damaged transparency chunk",
     [] {
         return palette_png_with_chunks(png_chunk("PLTE", kPalette16) +
                                        damaged(png_chunk("tRNS", "\x80")) + palette_data_chunk());
     },
     kNotTaken, "a damaged transparency chunk (its CRC)"},
    {"one byte more compressed data than its rows may take",
     [] {
         return png_file(with(png_form(5, 3, 8, 2), [](PngFile& f) {
             // The limit is 48 + 6 + 4096 = 4150 bytes; png_taken has the row with exactly that
             // many.
             f.compressed = std::string(kMostDataOf5x3Rgb + 1, 'z');
         }));
     },
     kNotTaken, "4151 bytes of compressed data, more than the 4150 its rows need"},
};

INSTANTIATE_TEST_SUITE_P(Png, PictureHeaderRefused, testing::ValuesIn(png_refused));

// The counterpart of the refused file with one chunk more: 65536 chunks, header, data and IEND
// included, are still taken.
TEST(PngHeader, TakesTheMostChunksAPngMayHave) {
    const PictureReading reading = read(png_of_chunks(kPngChunksMax));
    EXPECT_TRUE(reading.outcome.taken()) << reading.outcome.cause;
}

TEST(PictureHeader, EachReaderNamesItsOwnFormat) {
    const std::string bmp_bytes = bmp_file(bmp(40, 5, 3, 24));
    const std::string png_bytes = png_file(png_form(5, 3, 8, 2));
    // Wraps a named string's bytes. Both strings live to the end of the test, longer than the
    // sources made from them.
    const auto of = [](const std::string& file) {
        return ByteSource::of(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    };
    // Each format's own reader gets a valid file of the other format. Its message names just the
    // format it reads, unlike read_picture_header, which tries both.
    EXPECT_EQ("not a BMP picture", read_bmp_header(of(png_bytes)).outcome.cause);
    EXPECT_EQ("not a PNG picture", read_png_header(of(bmp_bytes)).outcome.cause);
    EXPECT_TRUE(read_bmp_header(of(bmp_bytes)).outcome.taken());
    EXPECT_TRUE(read_png_header(of(png_bytes)).outcome.taken());
}

TEST(PictureHeader, AFailedReadIsUnreadable) {
    // A source that claims 100 bytes but fails each read. The size is not zero, so the result
    // cannot be put down to an empty file: a failed read must be told apart from a file that is
    // not a picture, by all three readers.
    const ByteSource failing(100, [](uint64_t, uint8_t*, size_t) { return false; });
    EXPECT_EQ(GateRefusal::unreadable, read_picture_header(failing).outcome.refusal);
    EXPECT_EQ(GateRefusal::unreadable, read_bmp_header(failing).outcome.refusal);
    EXPECT_EQ(GateRefusal::unreadable, read_png_header(failing).outcome.refusal);
}

}  // namespace
