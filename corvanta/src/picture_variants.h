// corvanta's own forms of the framework's picture routines: whole pictures without palette
// variants, a mirrored blit that stops at the first failing column, and the point test on 16-bit
// values.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "framework/rects.h"

// The colour key of the sprite sheet and the font: RGB 255, 85, 213.
constexpr Uint8 kKeyRed = 255;
constexpr Uint8 kKeyGreen = 85;
constexpr Uint8 kKeyBlue = 213;

// Shows the BMP picture at `path` whole at the top left of `target` (taking its palette when both
// have one) and updates the target. A picture that cannot be loaded ends the program with
// "Error loading %s: %s" and exit status 0. The framework's show_bmp without palette variants.
void show_picture(SDL_Surface* target, const char* path);

// Gives `picture` the game's colour key, mapped to the picture's own pixel format.
void set_game_colour_key(SDL_Surface* picture);

// Draws the part `source_rect` of `source` onto `target` mirrored left to right, its top left at
// target_rect's position, one column at a time from the source's rightmost. Stops at the first
// column whose blit fails and returns that blit's result; 0 when every column was drawn. Given
// `source`'s mirror image (make_mirror_image), the same pixels come from one blit of its part,
// whose result is returned (a failing blit draws nothing).
int blit_flipped(SDL_Surface* source, const SDL_Rect* source_rect, SDL_Surface* target,
                 const SDL_Rect* target_rect, SDL_Surface* source_mirror = nullptr);

// 1 when (x, y) lies strictly inside the rectangle, else 0.
int point_inside(int16_t x, int16_t y, const CornerRect& rect);
