// The game's picture font "bmp/alpha.bmp": five sizes of capitals, digits and the blank in rows,
// the name-entry cursor at x 316 and the two HUD icons.
#pragma once

#include <SDL.h>
#include <cstdint>

struct FontMetrics {
    int16_t unused1, unused2;  // carried in the table, not read
    int16_t width, height;     // glyph size
    int16_t x0, y0;            // glyph 0 in the font picture
};

constexpr int kFontCount = 5;
extern const FontMetrics font_table[kFontCount];
// The sizes the game draws with.
constexpr int16_t kFontTable = 1;    // 8 x 8: the top-ten lines and the name entry
constexpr int16_t kFontMessage = 3;  // 8 x 10: messages
constexpr int16_t kFontHud = 4;      // 7 x 11: the HUD

// The blank's glyph number; "A"-"Z" are 0-25 and "0"-"9" 26-35.
constexpr int16_t kBlankGlyph = 36;
constexpr int16_t kNoGlyph = -1;
// The glyph of a character, or kNoGlyph.
int16_t glyph_number(char c);

extern SDL_Surface* font_surface;

// Loads "bmp/alpha.bmp" with the game's colour key; a picture that cannot be loaded ends the
// program with "Error loading %s: %s" and status 0.
void font_load();
void font_free();
// Loads the font picture again after a failed blit; the new picture replaces (and frees) the old
// one and gets the colour key. When it cannot be loaded the old one stays.
void font_reload();

// The source rectangle of glyph `glyph` of font `font`.
void glyph_rect(int16_t glyph, int16_t font, SDL_Rect* result);

// Draws `text` at (x, y) in font `font`, character i at x + i * width. A character without a
// glyph keeps its place empty. When `cursor` is a character index, the cursor piece is drawn
// behind that character at (x - 2, y - 3) of its cell; -1 draws none.
void draw_text(SDL_Surface* target, int16_t x, int16_t y, const char* text, int16_t cursor,
               int16_t font);
