#include "framework/frame_pacer.h"

#include <SDL.h>

uint32_t frame_ticks = 0;
uint32_t next_frame_ticks = 0;

namespace {
uint32_t sdl_clock() {
    return SDL_GetTicks();
}
}  // namespace

FrameClock frame_clock = sdl_clock;

uint32_t frame_pace(int32_t period) {
    const uint32_t now = frame_clock();
    frame_ticks = now;
    if (now < next_frame_ticks)
        return next_frame_ticks - now;
    // The deadline moves only when a call finds it passed.
    next_frame_ticks = now + static_cast<uint32_t>(period);
    return 0;
}
