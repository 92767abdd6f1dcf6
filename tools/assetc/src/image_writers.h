// Picture file encoders: 8-bit and 24-bit Windows BMP, and 8-bit RGB PNG.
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

// 8-bit RGB PNG without alpha and without a time chunk; transparent pixels get `key`.
std::vector<uint8_t> encode_png(const Canvas& canvas, Rgba key);

}  // namespace assetc
