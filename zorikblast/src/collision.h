#pragma once

#include <cstdint>

// 1 when two circles, at (x1, y1) with radius r1 and at (x2, y2) with radius r2, overlap: their
// centres are less than r1 + r2 apart. Points farther than that on either axis are rejected
// before any multiplication.
int32_t IsHit(int32_t x1, int32_t y1, int32_t r1, int32_t x2, int32_t y2, int32_t r2);
