// The frame timer and the clock it reads.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/clock.h"

// Where the game's time and frame flips come from: the millisecond clock (the same seam as the
// frame pacer's and the display's) and the flip of the finished frame. SDL's clock and the
// display's paced flip by default; tests put their own here so frame timing can be checked
// without waiting.
struct SystemHooks {
    Clock clock;
    int (*flip)(SDL_Surface* screen);
};
extern SystemHooks system_hooks;

// SDL's clock and the display's paced flip: what system_hooks holds from start-up.
SystemHooks sdl_system_hooks();

// Measures the milliseconds since it was last started.
class Timer {
public:
    uint32_t start_ticks;
    uint8_t started;

    Timer();
    void start();
    uint32_t get_ticks();
    // Not used by the game.
    void reset();
};
