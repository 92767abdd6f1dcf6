// TrueType text on the screen. Not used by the game, which only starts and stops SDL_ttf.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>

TTF_Font* open_ttf_font(const char* path, int point_size);
// Renders the text blended and draws it with y as its vertical centre; align as draw_text.
void draw_ttf_text(TTF_Font* font, int x, int y, int align, const char* text, uint8_t red,
                   uint8_t green, uint8_t blue);
void draw_ttf_number(TTF_Font* font, int x, int y, int align, int n, uint8_t red, uint8_t green,
                     uint8_t blue);
void close_ttf_font(TTF_Font* font);
