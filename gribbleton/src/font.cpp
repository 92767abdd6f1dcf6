#include "font.h"

#include "picture_files.h"

namespace {
constexpr const char* kFontPath = "bmp/alphabet.bmp";
// The cursor mark: everything of the font picture right of x 466 (a blit takes no more than the
// picture holds).
SDL_Rect cursor_source() {
    return SDL_Rect{466, 0, 429, 18};
}
}  // namespace

SDL_Surface* font_picture = nullptr;
SDL_Rect glyph_rects[kGlyphCount];

bool font_load() {
    for (int i = 0; i < kGlyphCount; ++i) {
        glyph_rects[i] =
            SDL_Rect{static_cast<Sint16>(kGlyphWidth * i), 0, kGlyphWidth, kGlyphHeight};
    }
    font_free();
    font_picture = load_keyed_picture(kFontPath);
    return font_picture != nullptr;
}

void font_free() {
    if (font_picture != nullptr)
        SDL_FreeSurface(font_picture);
    font_picture = nullptr;
}

void font_reload() {
    // KEPT(gribbleton-font-reload-unkeyed): reloaded without its colour key, so from then on the
    // glyphs show their background.
    font_free();
    font_picture = load_picture(kFontPath);
}

int text_glyph(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return 10 + (c - 'A');
    if (c == ':')
        return 36;
    if (c == ' ')
        return 39;
    return -1;
}

int log_glyph(char c) {
    if (c >= 'a' && c <= 'z')
        return 10 + (c - 'a');
    if (c == '/')
        return 37;
    if (c == '.')
        return 38;
    if (c == ' ')
        return -1;
    return text_glyph(c);
}

void draw_text(SDL_Surface* target, int16_t x, int16_t y, const char* text, int16_t cursor) {
    for (int i = 0; text[i] != '\0'; ++i) {
        const int glyph = text_glyph(text[i]);
        if (glyph < 0)
            continue;  // not drawn, but keeps its place
        SDL_Rect source = glyph_rects[glyph];
        SDL_Rect place{static_cast<Sint16>(x + kGlyphWidth * i), y, 0, 0};
        if (SDL_BlitSurface(font_picture, &source, target, &place) != 0)
            font_reload();
        if (i == cursor) {
            SDL_Rect mark_source = cursor_source();
            SDL_Rect mark{static_cast<Sint16>(x + kGlyphWidth * i - 2), static_cast<Sint16>(y - 2),
                          0, 0};
            if (SDL_BlitSurface(font_picture, &mark_source, target, &mark) != 0)
                font_reload();
        }
    }
}
