// The frame pacer: keeps a deadline on the millisecond clock and tells each frame how long to wait.
#pragma once

#include <cstdint>

#include "platform/clock.h"

// The clock value taken by the last frame_pace call (the games' play clock).
extern uint32_t frame_ticks;
// The pacer's deadline in milliseconds; 0 at start.
extern uint32_t next_frame_ticks;

// The clock that frame_pace reads; SDL's unless a test drives it.
extern Clock frame_clock;

// Call once per frame and wait the milliseconds it returns. A call before the deadline returns the
// time left to it and leaves the deadline; a call at or after it sets the deadline `period` ahead
// and returns 0. So while frames take less than the period, every second frame waits.
uint32_t frame_pace(int32_t period);
