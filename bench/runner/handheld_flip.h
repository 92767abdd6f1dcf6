// The flip of a finished frame to the handheld's display, as the frame benchmark counts it. The
// handheld's display depth is not given; the bench takes 16 bits (565), the depth three of the
// games ask for. How a flip reaches that display follows the screen the game asks for: the bench
// program defines SDL_SetVideoMode, which the game's call reaches before SDL's own, notes the
// depth and flags asked for and hands the call on.
#pragma once

#include <SDL.h>

enum class FlipWay {
    // A double-buffered hardware surface of the display's depth: SDL_Flip shows the buffer the
    // game drew and hands it the other one, copying nothing.
    no_copy,
    // A software surface of the display's depth: the flip copies it to the display.
    copy,
    // A surface of another depth: the flip converts it to the display's (a palette lookup for an
    // 8-bit screen, SDL's generic converter for a 24-bit one).
    convert,
};

// How the flips of the screen the game last asked for reach the display; `convert` before any.
FlipWay handheld_flip_way();

// The way as the bench's line prints it: "no copy", "copy", "convert".
const char* flip_way_name(FlipWay way);

// Outside the count, before the first measured flip: what a copy or a conversion needs made once
// (the display, and SDL's conversion from the screen to it).
void prepare_handheld_flip(SDL_Surface* screen);

// The name under which callgrind counts handheld_flip's work, so that it can be read apart.
extern const char kFlipFunction[];

// The flip of `screen` to the display, by handheld_flip_way: for no copy what SDL_Flip does with
// the screen on this driver (SDL_UpdateRect of the whole screen, which the dummy driver shows
// nowhere); for a copy or a conversion SDL's blit to a 16-bit 565 surface of the screen's size.
void handheld_flip(SDL_Surface* screen);
