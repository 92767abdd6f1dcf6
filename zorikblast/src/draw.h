// The drawing layer: cells of pictures blitted with the magenta key onto the 320 x 240 screen,
// whole backgrounds, fills and single pixels, and animated cells.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "anim_record.h"

// The display surface, 320 x 240 with 16 bits per pixel.
extern SDL_Surface* screen;

// Sets the magenta key on `surface` (every call), then blits its w x h cell at (sx, sy) to
// (x, y) on the screen, clipped as SDL_BlitSurface clips. A sheet in the screen's 16-bit format is
// copied by the game (platform/surface_copy.h), anything else blitted by SDL; the same pixels.
// Returns the blit's result: 0, or -1 for a missing picture or a blit SDL refuses.
int DrawSprite(SDL_Surface* surface, int x, int y, int w, int h, int sx, int sy);

// Blits the picture's (0, 0, 480, 272) rectangle, clipped to it, to (x, y); with `keyed` not 0
// it first sets the magenta key (with 0 the picture's key is left as it was).
void DrawBg(SDL_Surface* surface, int x, int y, int keyed);

// Fills the whole screen with a mapped colour.
void ClearScreen(Uint32 colour);

// The screen's black.
Uint32 screen_black();

// Stores `colour` into pixel (x, y) of `surface` at its bytes per pixel. Points outside the
// surface are left out.
void putpixel(SDL_Surface* surface, int x, int y, Uint32 colour);

// Stores `colour` into pixel (x, y) of the screen. The game does not call it.
void PutPixel(Uint32 colour, int x, int y);

// Draws frame anim.frame of a row of size x size cells (at x = size * frame, y = sy), then steps
// the record: `frames` frames of `delay` milliseconds.
void Draw_animated_sprite(AnimRecord& anim, SDL_Surface* surface, int x, int y, int size, int sy,
                          int frames, int delay);

// The same for w x h cells starting at (sx, sy).
void Draw_animated(AnimRecord& anim, SDL_Surface* surface, int x, int y, int w, int h, int sx,
                   int sy, int frames, int delay);
