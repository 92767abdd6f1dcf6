// What a frame costs the handheld all in: the frame's own instructions, its flip to a 16-bit
// display, and the sound thread's mixing for the time the frame lasts, as many times as the game's
// pacer lets frames go in a period, against the period's budget.
#pragma once

#include <cstdint>

// The all-in share of the period's budget, as a fraction:
// (frame + flip + sound) x frames_per_period / period_budget.
double all_in_share(int64_t frame, int64_t flip, int64_t sound, int frames_per_period,
                    double period_budget);
