// The frame loop of play: draw or advance the level, update the world, flip, read the pad, pace.
#pragma once

#include <cstdint>

// Frames until level 8 is won or the player quits. `wait` sleeps the milliseconds that
// frame_pace asks for.
void run_frame_loop(void (*wait)(uint32_t milliseconds));
void sleep_milliseconds(uint32_t milliseconds);
