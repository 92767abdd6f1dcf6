// Procedural textures: seeded value noise and fractal sums, shaped into water, stone, grass,
// wood, stars and sand. Each texture tiles seamlessly over its own width and height.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

namespace assetc {

enum class TextureKind { water, stone, grass, wood, stars, sand };

// Parses a texture name; returns false when unknown.
bool parse_texture_kind(const std::string& name, TextureKind* kind);

// Value noise on a lattice that wraps every `period_x` x `period_y` cells, so that a texture
// sampled over one period tiles. u, v are in cells. Result in [0, 1].
double periodic_value_noise(uint32_t seed, double u, double v, int period_x, int period_y);

// Fractal sum of `octaves` noise layers over a w x h area with `cells_x` x `cells_y` cells in
// the first layer (each further layer doubles them, halving the weight by `gain`). [0, 1].
double fbm(uint32_t seed, double x, double y, int w, int h, int cells_x, int cells_y, int octaves,
           double gain = 0.5);

// Draws the texture over (x, y, w, h), blending from `dark` to `light`.
void draw_texture(Canvas& canvas, TextureKind kind, int x, int y, int w, int h, Rgba dark,
                  Rgba light, uint32_t seed);

}  // namespace assetc
