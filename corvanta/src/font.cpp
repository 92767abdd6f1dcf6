#include "font.h"

#include <cstdio>

#include "framework/pictures.h"
#include "picture_variants.h"
#include "platform/load_gate.h"

namespace {

const char kFontPath[] = "bmp/alpha.bmp";
// The cursor piece: everything right of x 316 in the top 14 rows (a blit takes what there is).
constexpr SDL_Rect kCursorPiece = {316, 0, 328, 14};
constexpr int16_t kCursorDx = -2;
constexpr int16_t kCursorDy = -3;

}  // namespace

const FontMetrics font_table[kFontCount] = {
    {1, 35, 8, 8, 0, 0},   {1, 35, 8, 8, 0, 10},  {0, 10, 5, 6, 0, 132},
    {0, 35, 8, 10, 0, 20}, {0, 35, 7, 11, 0, 31},
};

SDL_Surface* font_surface = nullptr;

int16_t glyph_number(char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<int16_t>(c - 'A');
    if (c >= '0' && c <= '9')
        return static_cast<int16_t>(26 + c - '0');
    if (c == ' ')
        return kBlankGlyph;
    return kNoGlyph;
}

void font_load() {
    // FIX(corvanta-missing-font): guards against a missing font picture being used; it ends the
    // game as a missing full-screen picture does.
    font_surface = load_bmp_or_exit(kFontPath);
    set_game_colour_key(font_surface);
}

void font_free() {
    if (font_surface != nullptr)
        SDL_FreeSurface(font_surface);
    font_surface = nullptr;
}

void font_reload() {
    // FIX(corvanta-loads-checked): a FIFO or a huge file is a font picture that does not load.
    // FIX(corvanta-loads-gated): so is one the gate refuses for its header.
    SDL_Surface* fresh = load_gated_bmp(kFontPath);
    if (fresh == nullptr)
        return;
    // FIX(corvanta-font-reload-leak): guards against each reload dropping the old picture
    // without freeing it.
    font_free();
    font_surface = fresh;
    // FIX(corvanta-font-reload-keyed): the reloaded font keeps its colour key.
    set_game_colour_key(font_surface);
}

void glyph_rect(int16_t glyph, int16_t font, SDL_Rect* result) {
    const FontMetrics& m = font_table[font];
    result->x = static_cast<Sint16>(m.x0 + glyph * m.width);
    result->y = m.y0;
    result->w = static_cast<Uint16>(m.width);
    result->h = static_cast<Uint16>(m.height);
}

void draw_text(SDL_Surface* target, int16_t x, int16_t y, const char* text, int16_t cursor,
               int16_t font) {
    const FontMetrics& m = font_table[font];
    for (int i = 0; text[i] != '\0'; ++i) {
        const int16_t glyph = glyph_number(text[i]);
        const Sint16 cell_x = static_cast<Sint16>(x + i * m.width);
        if (i == cursor) {
            SDL_Rect source = kCursorPiece;
            SDL_Rect destination = {static_cast<Sint16>(cell_x + kCursorDx),
                                    static_cast<Sint16>(y + kCursorDy), 0, 0};
            if (SDL_BlitSurface(font_surface, &source, target, &destination) < 0)
                font_reload();
        }
        if (glyph == kNoGlyph)
            continue;
        SDL_Rect source;
        glyph_rect(glyph, font, &source);
        SDL_Rect destination = {cell_x, y, 0, 0};
        if (SDL_BlitSurface(font_surface, &source, target, &destination) < 0)
            font_reload();
    }
}
