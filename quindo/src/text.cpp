/*
 * Renders strings through SDL_ttf into temporary surfaces and blits them, or parts of pictures,
 * onto a target. The four font globals are shared state: a loader must fill one before text in it
 * appears, because draw_text silently skips a null font, and close_fonts sets them back to null. A
 * string goes through draw_text, which asks text_place for its corner and then blits; numbers and
 * the title take the same path.
 */
#include "text.h"

#include <cstdio>

#include "platform/loadable_file.h"
#include "platform/surface_copy.h"
#include "system.h"

TTF_Font* title_font = nullptr;
TTF_Font* menu_font = nullptr;
TTF_Font* hud_font = nullptr;
TTF_Font* small_font = nullptr;

namespace {

void load_font(TTF_Font*& font, uint8_t size) {
    if (font != nullptr)
        TTF_CloseFont(font);
    // Without this reset, a file refused by loadable_file would leave the closed font's pointer in
    // place, and the null check below would let it through.
    font = nullptr;
    // FIX(quindo-loads-checked): a FIFO or a huge file is a font that does not open.
    if (loadable_file(kFontFile))
        font = TTF_OpenFont(kFontFile, size);
    // FIX(quindo-unchecked-loads): guards against rendering with a font that did not open.
    if (font == nullptr)
        exit_with_message(1, "quindo: cannot load quindo/Nationalyze-ALP.ttf: %s\n",
                          TTF_GetError());
}

void close_font(TTF_Font*& font) {
    // The null check and the reset below allow closing a font that was never loaded, or closing
    // twice.
    if (font != nullptr)
        TTF_CloseFont(font);
    font = nullptr;
}

}  // namespace

void load_title_font(uint8_t size) {
    load_font(title_font, size);
}
void load_menu_font(uint8_t size) {
    load_font(menu_font, size);
}
void load_hud_font(uint8_t size) {
    load_font(hud_font, size);
}
void load_small_font(uint8_t size) {
    load_font(small_font, size);
}

void close_fonts() {
    close_font(title_font);
    close_font(menu_font);
    close_font(hud_font);
    close_font(small_font);
}

TextPlace text_place(int dst_w, int dst_h, int text_w, int text_h, int x, int y, uint8_t align) {
    // Halves truncate toward zero, as C's integer division does; the result is 16-bit.
    switch (align) {
    case kAlignAt: return {true, static_cast<Sint16>(x), static_cast<Sint16>(y)};
    case kAlignCentredLine:
        // On a 320-wide target a 101-wide text starts at 219 / 2 = 109; a 325-wide one starts at
        // -5 / 2 = -2, off the left edge.
        return {true, static_cast<Sint16>((dst_w - text_w) / 2), static_cast<Sint16>(y)};
    case kAlignRight: return {true, static_cast<Sint16>(dst_w - text_w), static_cast<Sint16>(y)};
    case kAlignCentred:
        return {true, static_cast<Sint16>(x + (dst_w - text_w) / 2),
                static_cast<Sint16>(y + (dst_h - text_h) / 2)};
    case kAlignHalfway:
        // Here x counts by half: with a 100-wide text on 320, x = 20 gives (220 + 20) / 2 = 120,
        // ten right of centre.
        return {true, static_cast<Sint16>((dst_w - text_w + x) / 2), static_cast<Sint16>(y)};
    default: return {false, 0, 0};
    }
}

void draw_text(SDL_Surface* dst, const char* text, TTF_Font* font, int x, int y, uint8_t r,
               uint8_t g, uint8_t b, uint8_t align) {
    if (dst == nullptr || font == nullptr || text == nullptr)
        return;
    SDL_Color colour;
    colour.r = r;
    colour.g = g;
    colour.b = b;
    colour.unused = 0;
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, colour);
    // FIX(quindo-null-text): guards against reading the size of an empty text's null render.
    if (rendered == nullptr)
        return;
    const TextPlace place = text_place(dst->w, dst->h, rendered->w, rendered->h, x, y, align);
    if (place.drawn) {
        SDL_Rect where;
        where.x = place.x;
        where.y = place.y;
        where.w = 0;
        where.h = 0;
        SDL_BlitSurface(rendered, nullptr, dst, &where);
    }
    // The rendered surface belongs to this function, so it is freed even when an unknown alignment
    // skipped the blit.
    SDL_FreeSurface(rendered);
}

void draw_number(SDL_Surface* dst, int value, TTF_Font* font, int x, int y, uint8_t r, uint8_t g,
                 uint8_t b) {
    // The longest 32-bit value, -2147483648, takes 11 characters and a NUL.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    draw_text(dst, text, font, x, y, r, g, b, kAlignAt);
}

void blit_region(SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h) {
    if (src == nullptr || dst == nullptr)
        return;
    sdl_blit_part(src, sx, sy, dst, dx, dy, w, h);
}

void draw_whole(SDL_Surface* picture) {
    // Checked here as well as in blit_region, because the arguments read the picture's size before
    // that call.
    if (picture != nullptr)
        blit_region(picture, screen, 0, 0, 0, 0, picture->w, picture->h);
}

void draw_fps() {
    if (second_timer.get_ticks() > 1000)
        second_timer.start();
    // An average since run_timer started, not a momentary rate: 600 frames in 20000 ms give 30.
    const float rate = static_cast<float>(frame_count / (run_timer.get_ticks() / 1000.0));
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %.0f", rate);
    draw_text(screen, text, menu_font, 220, 220, 255, 255, 255, kAlignAt);
}

void draw_title_screen() {
    // The fill erases the whole screen, so anything else on it must be drawn after this call.
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    draw_text(screen, "Quindo!", title_font, 0, 0, 255, 255, 255, kAlignCentredLine);
}
