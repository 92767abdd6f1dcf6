/*
 * Draws text from two bitmap sheets, turning each character into a source cell and copying the
 * cells from left to right. The number functions format into a local buffer and the centring ones
 * work out x, then both go through the same text loops. Lengths and cell indices are 8 bits wide
 * throughout, so out-of-range input wraps.
 */
#include "fonts.h"

#include <cstdio>
#include <cstring>

#include "draw.h"

namespace {
constexpr int kScreenWidth = 320;
constexpr int kCenterRow = 131;
constexpr unsigned char kFirstFont9Char = 32;
constexpr unsigned char kFirstFont24Char = 48;
constexpr int kNumberBufferBytes = 256;
}  // namespace

SDL_Rect font9_cell(unsigned char c, int style) {
    // Codes below 32 wrap to high indices: 10 gives 234, a cell far below the style's own rows.
    const uint8_t index = static_cast<uint8_t>(c - kFirstFont9Char);
    const int style_offset = (style == 1 || style == 2) ? kFont9StyleHeight * style : 0;
    // For 'A' (65) in style 2 the index is 33, so column 1 and row 2 give x 9 and y 72 + 18 = 90.
    return SDL_Rect{static_cast<Sint16>(kFont9Cell * (index % kFontCellsPerRow)),
                    static_cast<Sint16>(style_offset + kFont9Cell * (index / kFontCellsPerRow)),
                    kFont9Cell, kFont9Cell};
}

SDL_Rect font24_cell(unsigned char c) {
    // '7' (55) gives index 7 and x 175; a blank wraps to 240, far below the digits.
    const uint8_t index = static_cast<uint8_t>(c - kFirstFont24Char);
    return SDL_Rect{static_cast<Sint16>(kFont24Width * (index % kFontCellsPerRow)),
                    static_cast<Sint16>(kFont24Height * (index / kFontCellsPerRow)), kFont24Width,
                    kFont24Height};
}

uint8_t text_length(const char* text) {
    // KEPT(zorikblast-text-length-8-bit): the character count is 8 bits wide, so a text of 256
    // or more characters draws only its length modulo 256.
    return static_cast<uint8_t>(std::strlen(text));
}

int text9_center_x(const char* text) {
    // Ten characters give (320 - 90) / 2 = 115; from 36 characters on, x is negative and the text
    // starts off the left edge.
    return (kScreenWidth - kFont9Cell * text_length(text)) / 2;
}

void DrawText9(SDL_Surface* font, const char* text, int x, int y, int style) {
    // KEPT(zorikblast-lower-case-next-style): lower-case letters (codes above 95) take their
    // cells from the next style's rows; every text of the game is upper case.
    const uint8_t length = text_length(text);
    // The length is at most 255, so the 8-bit counter can reach it and the loop ends.
    for (uint8_t i = 0; i < length; ++i) {
        const SDL_Rect cell = font9_cell(static_cast<unsigned char>(text[i]), style);
        DrawSprite(font, x, y, kFont9Cell, kFont9Cell, cell.x, cell.y);
        x += kFont9Cell;
    }
}

void DrawText9_center_x(SDL_Surface* font, const char* text, int y, int style) {
    DrawText9(font, text, text9_center_x(text), static_cast<uint16_t>(y), style);
}

void DrawText9_center_xy(SDL_Surface* font, const char* text, int style) {
    DrawText9(font, text, text9_center_x(text), kCenterRow, style);
}

void DrawInt9(SDL_Surface* font, int value, int x, int y, int style) {
    char text[kNumberBufferBytes];
    std::snprintf(text, sizeof text, "%i", value);
    DrawText9(font, text, x, y, style);
}

void DrawText24(SDL_Surface* font, const char* text, int x, int y) {
    const uint8_t length = text_length(text);
    for (uint8_t i = 0; i < length; ++i) {
        const SDL_Rect cell = font24_cell(static_cast<unsigned char>(text[i]));
        DrawSprite(font, x, y, kFont24Width, kFont24Height, cell.x, cell.y);
        x += kFont24Width;
    }
}

void DrawInt24(SDL_Surface* font, int value, int x, int y) {
    char text[kNumberBufferBytes];
    // Two is a minimum width: 123 still draws three digits.
    std::snprintf(text, sizeof text, "%02i", value);
    DrawText24(font, text, x, y);
}
