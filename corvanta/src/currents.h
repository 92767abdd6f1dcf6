// Which current holds each fish and predator, and how many living fish each current holds.
#pragma once

#include <cstdint>

// Recounts the populations (except in frames whose frame_counter is a multiple of reset_period)
// and gives every living fish the first current that holds it strictly inside; predators take
// theirs only in recount frames and are never counted.
void assign_currents();

// The first current (0 .. current_count - 1) holding (x, y) strictly inside, or -1.
int16_t current_at(int16_t x, int16_t y);
