/*
 * Opens TrueType fonts and draws with them: a number is first formatted as decimal text, then
 * takes the same path as a string, which is rendered to a temporary surface, placed by its size
 * and blitted to the screen.
 */
#include "ttf_text.h"

#include <cstdio>

#include "bitmap_font.h"
#include "picture.h"
#include "platform/loadable_file.h"
#include "system.h"

TTF_Font* open_ttf_font(const char* path, int point_size) {
    // FIX(pondtrail-loads-checked): a FIFO or a huge file is a font that does not open.
    return loadable_file(path) ? TTF_OpenFont(path, point_size) : nullptr;
}

void draw_ttf_text(TTF_Font* font, int x, int y, int align, const char* text, uint8_t red,
                   uint8_t green, uint8_t blue) {
    if (font == nullptr || text == nullptr)
        return;
    SDL_Color colour;
    colour.r = red;
    colour.g = green;
    colour.b = blue;
    colour.unused = 0;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
    if (rendered == nullptr)
        return;
    // Any other align value keeps x as the left edge. A text 31 pixels wide centred on x = 100
    // starts at 100 - 15 = 85.
    int left = x;
    if (align == kAlignCenter)
        left = x - rendered->w / 2;
    if (align == kAlignRight)
        left = x - rendered->w;
    blit_part(rendered, 0, 0, screen, left, y - rendered->h / 2, rendered->w, rendered->h);
    SDL_FreeSurface(rendered);
}

void draw_ttf_number(TTF_Font* font, int x, int y, int align, int n, uint8_t red, uint8_t green,
                     uint8_t blue) {
    // The longest int, -2147483648, takes 11 characters and the terminator, so 16 bytes hold every
    // value.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    draw_ttf_text(font, x, y, align, text, red, green, blue);
}

void close_ttf_font(TTF_Font* font) {
    TTF_CloseFont(font);
}
