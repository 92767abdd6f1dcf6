// The falling starfield: one star per screen column, falling 1, 2 or 3 pixels per step by column
// over the rows 0 to 145.
#pragma once

#include <array>
#include <cstdint>

constexpr int kStarColumns = 320;
constexpr int32_t kStarLowestRow = 145;  // a star below it starts again at the top

struct Starfield {
    std::array<int32_t, kStarColumns> stars{};  // the y of each column's star
};

// Each column's star at a random row from 0 to 144.
void init_starfield(Starfield& field);

// Moves the star of column m down by m % 3 + 1; past row 145 it starts again at row 0.
void starfield_step(Starfield& field, int m);
