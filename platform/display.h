#pragma once
// The handheld's display on a desktop: a 320x240 window, refreshed at most 60 times a second.

#include <SDL.h>

#include <cstdint>

#include "platform/clock.h"

// SDL_SetVideoMode without SDL_FULLSCREEN: on a desktop the whole handheld display is a window
// (a full-screen 320x240 mode would switch the monitor's resolution). The game's own switch to
// full screen (SDL_WM_ToggleFullScreen) still works.
SDL_Surface* display_set_video_mode(int width, int height, int bpp, Uint32 flags);

// SDL_Flip, then a wait so that flips come no faster than the handheld's 60 Hz refresh.
int display_flip(SDL_Surface* screen);

// Puts `clock` behind display_flip (SDL's tick count and SDL_Delay by default) and starts the
// refresh count afresh.
void display_set_clock(const Clock& clock);
