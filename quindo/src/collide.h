// Collision tests and the small helpers kept beside them. The game calls only boxes_overlap.
#pragma once

#include <SDL.h>

// 1 when the boxes of a at (ax, ay) and b at (bx, by) (their pictures' width and height) meet;
// edges are inclusive, so boxes that merely touch overlap.
int boxes_overlap(SDL_Surface* a, float ax, float ay, SDL_Surface* b, float bx, float by);

// Not called by the game.
int rects_overlap(SDL_Rect a, SDL_Rect b);
int circles_overlap(int x1, int y1, int r1, int x2, int y2, int r2, int margin);
bool pixel_is_colorkey(SDL_Surface* surface, int x, int y);
int pixels_collide(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by);
int random_below(int n);
