// Pictures: loading with black as the transparent colour, fills, centred drawing and blits.
#pragma once

#include <SDL.h>

#include <cstdint>

// Loads a picture with SDL_image, makes black transparent and converts it to the display format.
// A picture without a single black pixel (as converted) keeps no colour key, so that SDL copies
// it plainly instead of testing each pixel against a key it never holds; it draws the same.
// Null when the file cannot be loaded; SDL's error then says why, including what the PNG library
// printed (which does not reach standard error).
SDL_Surface* load_image(const char* path);
// For a keyed picture that is always drawn whole, never cut out (not a font strip): SDL keeps its
// rows as runs of drawn and skipped pixels and copies only the drawn runs. The same pixels.
void use_run_lengths(SDL_Surface* picture);
// A 16-bit surface with black transparent, in the display format.
SDL_Surface* create_surface(int width, int height);

void fill_screen(uint8_t red, uint8_t green, uint8_t blue);
// Draws the picture onto the screen centred at (x, y), unless no part of it can reach the
// screen. A missing picture draws nothing.
void draw_centered(SDL_Surface* picture, int x, int y);

// Width and height of a picture, 0 for a missing one.
int picture_width(const SDL_Surface* picture);
int picture_height(const SDL_Surface* picture);

// Blits the source rectangle (sx, sy, w, h) to (tx, ty) of the target; SDL clips it. Every
// picture and glyph reaches the screen through here (an unkeyed picture by copy_part of
// platform/surface_copy.h, with the same pixels).
void blit_part(SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty, int w,
               int h);

// Not used by the game.
void fill_surface(SDL_Surface* surface, uint8_t red, uint8_t green, uint8_t blue);
void draw_centered_to_overlay(SDL_Surface* picture, int x, int y);
void draw_centered_to(SDL_Surface* picture, SDL_Surface* target, int x, int y);
void blit_part_to_screen(SDL_Surface* source, SDL_Rect source_rect, int tx, int ty);
uint16_t get_pixel16(SDL_Surface* surface, int x, int y);
void put_pixel16(SDL_Surface* surface, int x, int y, uint16_t value);
void free_surface(SDL_Surface* surface);
