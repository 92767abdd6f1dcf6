// Text in the game's one TrueType font at four sizes, numbers, and picture blits.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

constexpr const char* kFontFile = "quindo/Nationalyze-ALP.ttf";
constexpr uint8_t kTitleFontSize = 30;
constexpr uint8_t kMenuFontSize = 15;
constexpr uint8_t kHudFontSize = 25;
constexpr uint8_t kSmallFontSize = 10;

extern TTF_Font* title_font;
extern TTF_Font* menu_font;
extern TTF_Font* hud_font;
extern TTF_Font* small_font;

// Each closes the font its global holds, then opens the game's font at `size` points into it.
// A font that cannot be opened ends the program (status 1, one line naming the file).
void load_title_font(uint8_t size);
void load_menu_font(uint8_t size);
void load_hud_font(uint8_t size);
void load_small_font(uint8_t size);
void close_fonts();

// Alignments of draw_text.
enum TextAlign : uint8_t {
    kAlignAt = 0,           // at (x, y)
    kAlignCentredLine = 1,  // centred across the target, at y
    kAlignRight = 2,        // against the target's right edge, at y
    kAlignCentred = 3,      // centred on the target, shifted by (x, y)
    kAlignHalfway = 4,      // (target width - text width + x) / 2, at y
};

struct TextPlace {
    bool drawn;  // false for an alignment the game does not know
    Sint16 x;
    Sint16 y;
};
// Where a text of size text_w x text_h goes on a target of size dst_w x dst_h.
TextPlace text_place(int dst_w, int dst_h, int text_w, int text_h, int x, int y, uint8_t align);

// Renders `text` blended in (r, g, b) and blits it where `align` puts it. A text that renders to
// nothing (an empty one) draws nothing.
void draw_text(SDL_Surface* dst, const char* text, TTF_Font* font, int x, int y, uint8_t r,
               uint8_t g, uint8_t b, uint8_t align);
// The value as "%d", drawn at (x, y).
void draw_number(SDL_Surface* dst, int value, TTF_Font* font, int x, int y, uint8_t r, uint8_t g,
                 uint8_t b);

// Blits the rectangle (sx, sy, w, h) of src to (dx, dy) of dst.
void blit_region(SDL_Surface* src, SDL_Surface* dst, int sx, int sy, int dx, int dy, int w, int h);
// The picture whole at (0, 0) of the screen.
void draw_whole(SDL_Surface* picture);

// The frame rate as "FPS: n" at (220, 220); the game does not call it.
void draw_fps();

// The start of every text screen: black, and "Quindo!" centred at the top in white.
void draw_title_screen();
