/*
 * Steps a looping frame index when its delay has passed, then restarts the wait from `now`, so a
 * late call does not catch up on missed frames.
 */
#include "anim_record.h"

void anim_step(AnimRecord& anim, uint32_t now, int32_t frames, int32_t delay) {
    // Strictly later: with last_tick 1000 and delay 125, the frame stays at 1125 and changes at
    // 1126.
    if (now > static_cast<uint32_t>(anim.last_tick + delay)) {
        anim.last_tick = static_cast<int32_t>(now);
        anim.frame = anim.frame + 1;
        if (anim.frame > frames - 1)
            anim.frame = 0;
    }
}
