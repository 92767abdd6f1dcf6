// Rectangles given by two corners, and the games' point and overlap tests.
#pragma once

#include <SDL.h>
#include <cstdint>

// A rectangle from corner (x1, y1) to corner (x2, y2), held in the fields of an SDL_Rect:
// x1 = x, y1 = y (signed 16-bit), x2 = w, y2 = h (unsigned 16-bit). Each coordinate is compared
// widened with its own signedness.
using CornerRect = SDL_Rect;

// A CornerRect from two corners, each cut to the width of its field (x1, y1 signed, x2, y2
// unsigned 16-bit).
CornerRect corner_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// 1 when (x, y) lies strictly inside the rectangle (a point on an edge is outside), else 0.
int point_in_rect(int32_t x, int32_t y, const CornerRect& rect);

// 1 when a corner of `a` lies inside `b`, edges included, else 0. Only a's corners are tried, so
// swapping a and b can change the result.
int rects_overlap(const CornerRect& a, const CornerRect& b);
