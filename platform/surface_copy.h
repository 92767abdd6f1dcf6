// A blit of 16-bit pixels made by copying them: the same pixels SDL's blit gives (its clipping,
// its colour key) for the pairs of surfaces it takes, at a fraction of SDL's cost for small parts
// and for parts cut out of a keyed sheet; and SDL's own blit of the same arguments for every other
// pair.
#pragma once

#include <SDL.h>

// True when copy_part can copy from `source` to `target` itself: both 16 bits per pixel in one
// format, the source without an alpha channel or per-surface alpha and in plain memory (not run-
// length encoded, not in video memory), the target not run-length encoded, neither locked (SDL's
// blit refuses locked surfaces; copy_part locks the target itself).
bool can_copy_parts(const SDL_Surface* source, const SDL_Surface* target);

// Does what SDL_BlitSurface does with the source rectangle (sx, sy, w, h) and the destination
// corner (tx, ty), each in the widths of SDL_Rect's fields: clips the rectangle to the source
// surface, then to the target's clip rectangle, and copies it, skipping pixels of the source's
// key colour if it has one. For a pair that can_copy_parts allows, with the target locked.
void copy_part(const SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty,
               int w, int h);

// SDL_BlitSurface itself with those arguments: the source rectangle (sx, sy, w, h) and the
// destination corner (tx, ty), each cut to the width of its SDL_Rect field. SDL's result. For
// every pair that copy_part cannot take.
int sdl_blit_part(SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty, int w,
                  int h);
