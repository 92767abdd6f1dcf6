// The free and saved fish's behaviour: free fish wander, saved fish turn toward the player every
// 16 frames. The world view runs it for each fish just before drawing it.
#pragma once

#include <cstdint>

// Frames between two follow turns of a saved fish.
constexpr int16_t kFollowPeriod = 16;

// The behaviour step of fish j (j >= 1).
void fish_behaviour_step(int j);

// The diagonal from (x, y) toward (target_x, target_y): 7, 1, 3 or 9; `unchanged` when the x or
// the y are equal.
int16_t diagonal_toward(int16_t x, int16_t y, int16_t target_x, int16_t target_y,
                        int16_t unchanged);
