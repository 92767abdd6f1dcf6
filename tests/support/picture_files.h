// Picture files for tests: BMP and PNG files of every form the load gate reads, built from their
// fields, with pixel data that fills them, or falls short of them, as a test wants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpFile {
    uint32_t info_size = 40;  // 12 (core), 40, 108 or 124; any other for a refusal
    int32_t width = 5;
    int32_t height = 3;  // negative: top-down rows
    uint16_t bits = 8;
    uint32_t compression = 0;  // 0 uncompressed, 3 bit fields, 1 and 2 run lengths
    uint32_t colours_used = 0;
    int64_t palette_entries = -1;  // colours written; -1: as many as the header gives
    std::vector<uint32_t> masks;   // bit fields: red, green, blue (and alpha in a v4 or v5 header)
    uint32_t gap = 0;              // bytes between the palette and the pixel rows
    int64_t pixel_offset = -1;     // the header's offset of the rows; -1: where they start
    int64_t pixel_bytes = -1;      // the rows' bytes written; -1: all of them
    std::string after;             // what follows the rows
};

// A BMP of `width` x `height` pixels at `bits` a pixel with an `info_size`-byte header, the rest
// as BmpFile has it.
BmpFile bmp_form(int32_t width, int32_t height, uint16_t bits, uint32_t info_size = 40);

// The file, its pixel rows a pattern of byte values below the palette's size.
std::string bmp_file(const BmpFile& form);

// The bytes of a BMP's pixel rows, with their padding to 4 bytes.
uint64_t bmp_rows_size(const BmpFile& form);

struct PngFile {
    uint32_t width = 5;
    uint32_t height = 3;
    uint8_t depth = 8;
    uint8_t colour = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    uint8_t interlace = 0;
    std::string palette;         // PLTE's data; none when empty
    std::string transparency;    // tRNS's data; none when empty
    std::string before_data;     // whole chunks between the header (and palette) and the data
    std::string after_data;      // whole chunks between the data and IEND
    size_t data_chunk_size = 0;  // the compressed data in IDAT chunks of this size; 0: one chunk
    std::string compressed;      // the IDAT data; empty: the rows, compressed by zlib
    int level = 9;               // zlib's level for the rows (0: stored blocks only)
    bool end = true;             // whether IEND ends the file
};

// A PNG of `width` x `height` pixels of colour type `colour` at `depth` bits, the rest as
// PngFile has it.
PngFile png_form(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour);

std::string png_file(const PngFile& form);

// The compressed data of the file's IDAT chunks together.
std::string png_data(const PngFile& form);

// A PNG chunk: its length, type, data and CRC.
std::string png_chunk(const std::string& type, const std::string& data);

// The filtered rows of the picture (filter 0, then a pattern of byte values), as a decoder
// expects them, interlaced or not.
std::string png_rows(const PngFile& form);

// Writes at `path` a whole RGB PNG of `width` x `height` black pixels, its rows compressed as
// they are made: a picture of 8000x8000 pixels takes some 190 KB of file and 190 MB unpacked.
void write_large_png(const std::string& path, uint32_t width, uint32_t height);
