#include "framework/frame_pacer.h"

uint32_t frame_ticks = 0;
uint32_t next_frame_ticks = 0;

Clock frame_clock = sdl_clock();

uint32_t frame_pace(int32_t period) {
    const uint32_t now = frame_clock.ticks();
    frame_ticks = now;
    if (now < next_frame_ticks)
        return next_frame_ticks - now;
    // The deadline moves only when a call finds it passed.
    next_frame_ticks = now + static_cast<uint32_t>(period);
    return 0;
}
