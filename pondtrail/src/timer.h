// The frame timer and the clock it reads.
#pragma once

#include <SDL.h>

#include <cstdint>

// Where the game's time and frame flips come from. SDL's clock and the display's paced flip by
// default; tests put a clock of their own here so frame timing can be checked without waiting.
struct SystemHooks {
    uint32_t (*ticks)();         // milliseconds since start-up
    void (*delay)(uint32_t ms);  // sleep
    int (*flip)(SDL_Surface* screen);
};
extern SystemHooks system_hooks;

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
