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

// Puts `flip` in place of what display_flip does (the flip and its refresh wait), for the frame
// benchmark, which ends each frame where the game flips. Null gives display_flip its own work back.
void display_set_flip_hook(int (*flip)(SDL_Surface* screen));
