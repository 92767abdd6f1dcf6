// The bitmap font "bmp/alphabet.bmp" (40 glyphs of 10 x 17) and draw_text.
#pragma once

#include <SDL.h>
#include <cstdint>

constexpr int kGlyphCount = 40;
constexpr int kGlyphWidth = 10;
constexpr int kGlyphHeight = 17;

extern SDL_Surface* font_picture;
extern SDL_Rect glyph_rects[kGlyphCount];

// Loads the font picture with colour key 185 and fills glyph_rects; false when the picture is
// missing.
bool font_load();
void font_free();
// Loads the picture again after a failed blit (without a colour key).
void font_reload();

// Glyph of a character for draw_text ('0'-'9', 'A'-'Z', ':' and the blank), -1 for one that is not
// drawn.
int text_glyph(char c);
// Glyph of a character in a log line: lower-case letters take the capitals' glyphs, '/' and '.' are
// drawn, the blank is not; -1 for one that is not drawn.
int log_glyph(char c);

// Draws text at (x, y), character i at x + 10 i; after the glyph of character cursor the cursor
// mark.
void draw_text(SDL_Surface* target, int16_t x, int16_t y, const char* text, int16_t cursor);
