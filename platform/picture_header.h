// A picture's header read from the file's bytes before any library sees them: what the library
// will decode it to (its width, height, bytes a pixel, and so its surface's size), where the data
// it decodes lies, and what the gate's copy for it holds; or why it is not taken. No SDL here:
// the readers run on bytes alone (the tests' tables and the fuzz target).
#pragma once

#include <cstdint>

#include "platform/byte_source.h"
#include "platform/gate_refusal.h"

// The longest side of a picture: 4096 pixels, eight times the widest picture the games ship
// (512 pixels) and six times the tallest (672), and within SDL 1.2's 16-bit pitch at 4 bytes a
// pixel.
constexpr int32_t kPictureSideMax = 4096;
// The most one picture holds once loaded (its surface's pixels, at the depth the library
// decodes it to): 4 MiB, a 1024x1024 picture at 32 bits, eleven times the largest picture the
// games ship (400x308 at 24 bits, 361 KiB).
constexpr uint64_t kPictureMaxSize = 4 * 1024 * 1024;
// The most bytes a BMP's pixel rows may start past its header, bit masks and palette: the
// library's copy holds that gap, and the tools that write BMP files leave none.
constexpr uint64_t kBmpPixelGapMax = 64 * 1024;
// The most chunks a PNG may have: a picture of kPictureMaxSize written in libpng's 8 KiB data
// chunks takes some 1200 of them; each is looked at once.
constexpr uint32_t kPngChunksMax = 65536;
// The compressed data a PNG may hold beyond its filtered rows (a filter byte and the row's bytes
// for each row of each pass): an eighth more, what a writer that codes every byte in 9 bits
// adds (zlib adds far less: its stored blocks' 5 bytes in 64 KiB), and this slack for the
// stream's header, checksum and last block.
constexpr uint64_t kPngDataSlack = 4096;

// A PNG file's signature, and the frame of each chunk: its length and type before its data, its
// CRC after.
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint64_t kPngChunkHeadSize = 8;
constexpr uint64_t kPngChunkCrcSize = 4;

enum class PictureFormat { bmp, png };

// Bytes of the file: a PNG chunk whole (length, type, data and CRC); size 0 where there is none.
struct FileSpan {
    uint64_t offset = 0;
    uint64_t size = 0;
};

struct PictureHeader {
    PictureFormat format = PictureFormat::bmp;
    int32_t width = 0;
    int32_t height = 0;
    // The surface the library decodes the picture into: bytes a pixel (1 for palette colours),
    // its row with SDL's padding to 4 bytes, and its pixels' bytes (pitch x height).
    int bytes_per_pixel = 0;
    uint32_t pitch = 0;
    uint64_t surface_size = 0;
    // The colours of the file's palette (a BMP's up to 8 bits a pixel, a PNG's PLTE chunk).
    uint32_t palette_colours = 0;
    // What the library decodes: a BMP's pixel rows; a PNG's run of IDAT chunks, and the
    // compressed data they hold together.
    FileSpan data;
    uint64_t compressed_size = 0;
    uint32_t data_chunks = 0;
    // A PNG's header, palette and transparency chunks.
    FileSpan header_chunk;
    FileSpan palette_chunk;
    FileSpan transparency_chunk;
    // The bytes of the gate's in-memory copy (gate_copy.h).
    uint64_t copy_size = 0;
};

struct PictureReading {
    GateOutcome outcome;  // not taken, too large or unreadable, with the cause
    PictureHeader header;
};

// A BMP file: a core (12-byte), v3 (40), v4 (108) or v5 (124) header, bottom-up or top-down, of
// 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed or with bit fields (16 and 32 bits), whose
// palette and pixel rows lie in the file. Run-length compressed files are not taken: the
// classic library does not read them.
PictureReading read_bmp_header(const ByteSource& file);

// A PNG file: its IHDR chunk first (a valid pair of colour type and bit depth), its chunks whole
// and in order (a palette and transparency before the data, the IDAT chunks together), no
// more compressed data than its rows need (kPngDataSlack), and the CRC of every chunk the copy
// keeps but the data (checked as it is copied).
PictureReading read_png_header(const ByteSource& file);

// A BMP's or a PNG's header, by the file's signature; any other file is "not a BMP or PNG
// picture".
PictureReading read_picture_header(const ByteSource& file);

// Whether two readings describe the same picture: its size, its surface and its palette.
bool same_picture(const PictureHeader& a, const PictureHeader& b);
