// Text drawn from a bitmap font: one row of square glyph cells starting with '!'.
#pragma once

#include <SDL.h>

#include <cstdint>

// A font is a plain picture: with h its height, character c is the h x h cell at x (c - 33) h.
using BitmapFont = SDL_Surface;

enum TextAlign : int { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };

// Draws the text on the screen with y as its vertical centre; x is its left edge, centre or
// right edge by `align`.
void draw_text(BitmapFont* font, int x, int y, int align, const char* text);
// The number as "%d", drawn as draw_text does.
void draw_number(BitmapFont* font, int x, int y, int align, int32_t n);
