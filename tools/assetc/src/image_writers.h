// Picture file encoders: 8-bit, 16-bit (5-6-5) and 24-bit Windows BMP, and 8-bit RGB PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace assetc {

// Bytes of one BMP pixel row, padded to a multiple of four.
int bmp_row_stride(int width, int bits_per_pixel);

// 8-bit BMP (BI_RGB, 256-colour palette, bottom-up rows). `indices` holds width x height
// palette indices, top row first.
std::vector<uint8_t> encode_bmp8(const std::vector<uint8_t>& indices, int width, int height,
                                 const Palette& palette);

// 24-bit BMP; transparent pixels (alpha below one half) get `key`.
std::vector<uint8_t> encode_bmp24(const Canvas& canvas, Rgba key);

// 16-bit BMP in the 5-6-5 layout of a 16-bit screen (BI_BITFIELDS): each colour keeps the top
// bits of its channels, as SDL's conversion of the 24-bit picture would, so a game blits it
// without conversion and draws the same pixels. Transparent pixels get `key`. For a `keyed`
// picture, throws ValueError when an opaque colour other than the key takes the key's 16-bit value
// (it would turn transparent).
std::vector<uint8_t> encode_bmp565(const Canvas& canvas, Rgba key, bool keyed = true);

// 8-bit RGB PNG without alpha and without a time chunk; transparent pixels get `key`.
std::vector<uint8_t> encode_png(const Canvas& canvas, Rgba key);

}  // namespace assetc
