// The millisecond clock as one seam: every piece that reads the time or sleeps (the frame pacer,
// the display's refresh wait, a game's frame timer) takes a Clock, so a test can put its own
// clock in and check timing without waiting.
#pragma once

#include <SDL.h>

#include <cstdint>

struct Clock {
    uint32_t (*ticks)();         // milliseconds since start-up
    void (*delay)(uint32_t ms);  // sleep
};

// SDL's tick count and SDL_Delay.
inline Clock sdl_clock() {
    return Clock{SDL_GetTicks, SDL_Delay};
}
