// The ocean backdrop: a 320 x 240 picture scrolled without end along the current the player
// swims in.
#pragma once

#include <SDL.h>

// Moves ocean_scroll by scroll_step along the direction of the player's current and wraps it into
// 0-320 and 0-240 (both ends included).
void scroll_ocean_step();

// The two halves of the backdrop's picture: screen point (sx, sy) shows backdrop point
// ((sx - ox) mod 320, (sy - oy) mod 240) for the offset (ox, oy).
void blit_ocean_left(SDL_Surface* screen, SDL_Surface* backdrop);
void blit_ocean_right(SDL_Surface* screen, SDL_Surface* backdrop);

// scroll_ocean_step, then the whole screen covered with the backdrop.
void scroll_ocean(SDL_Surface* screen, SDL_Surface* backdrop);
