// The two bitmap fonts: font9, 9 x 9 cells in three styles of the 64 characters from the blank
// to the underscore, and font24 (the file font25.bmp), 25 x 30 cells of the digits.
#pragma once

#include <SDL.h>

#include <cstdint>

constexpr int kFont9Cell = 9;
constexpr int kFont9StyleHeight = 36;  // four rows of 16 cells per style
constexpr int kFont24Width = 25;
constexpr int kFont24Height = 30;
constexpr int kFontCellsPerRow = 16;

// The cell of character c in style 0, 1 or 2 (any other style counts as 0). Codes above 95 fall
// into the next style's rows; the index c - 32 is taken in 8 bits.
SDL_Rect font9_cell(unsigned char c, int style);

// The cell of character c in the digit font: index c - 48 in 8 bits.
SDL_Rect font24_cell(unsigned char c);

// The length that the text functions count: the text's length modulo 256.
uint8_t text_length(const char* text);

// x that centres a text of 9-pixel characters on the 320-pixel screen.
int text9_center_x(const char* text);

// Draws the text in 9 x 9 cells from (x, y) rightwards.
void DrawText9(SDL_Surface* font, const char* text, int x, int y, int style);

// DrawText9 centred on the screen at row y (taken as an unsigned 16-bit value).
void DrawText9_center_x(SDL_Surface* font, const char* text, int y, int style);

// DrawText9 centred on the screen at row 131. The game does not call it.
void DrawText9_center_xy(SDL_Surface* font, const char* text, int style);

// A number with "%i" through DrawText9. The game does not call it.
void DrawInt9(SDL_Surface* font, int value, int x, int y, int style);

// Draws the text in 25 x 30 cells from (x, y) rightwards.
void DrawText24(SDL_Surface* font, const char* text, int x, int y);

// A number with "%02i" through DrawText24: 7 draws "07".
void DrawInt24(SDL_Surface* font, int value, int x, int y);
