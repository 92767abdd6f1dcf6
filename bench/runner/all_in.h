// What a frame costs the handheld all in: its own instructions, its flip and the sound thread's
// mixing for the time the frame lasts, at the handheld's 200 M instructions a second; and what
// the game's pacer makes of that cost (pacer_model.h): the frames a second and the processor's
// busy share.
#pragma once

#include <cstdint>

#include "bench/runner/pacer_model.h"

// The handheld's speed: instructions in a millisecond (200 MHz, one instruction a cycle).
constexpr double kHandheldInstructionsPerMs = 200e3;

struct AllInFrame {
    double sound = 0;    // the sound thread's instructions for the time the frame lasts
    double cost_ms = 0;  // (frame + flip + sound) / 200 M instructions a second
    PacedRate paced;     // the pacer's steady frames a second and busy share at that cost
};

// `frame` and `flip`: a frame's own instructions and its flip's; `sound_per_ms`: the sound
// thread's instructions for one millisecond of sound. The sound in a frame's cost is that of the
// frame's length, which follows from the cost: the cost is the fixed point of the two, reached by
// repeating the step from the pacer's shortest frame (each step changes the cost by at most the
// sound's share of the processor times the last change). Sound that alone would fill the
// processor leaves no time for frames: no frames a second, and the processor busy throughout.
AllInFrame all_in_frame(const FramePacing& pacing, int64_t frame, int64_t flip,
                        double sound_per_ms);
