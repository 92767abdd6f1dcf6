// Animation records: one frame index stepped on the millisecond clock, shared by every picture
// drawn through the record (all enemies of the formation share one).
#pragma once

#include <cstdint>

struct AnimRecord {
    int32_t x = 0;  // x and y are carried but read by nothing
    int32_t y = 0;
    int32_t last_tick = 0;  // clock value of the last frame change
    int32_t frame = 0;      // index of the frame shown
};

// After a picture is drawn: when `now` is past last_tick + delay, the next frame (back to 0
// after the last of `frames`). At most one frame per call.
void anim_step(AnimRecord& anim, uint32_t now, int32_t frames, int32_t delay);
