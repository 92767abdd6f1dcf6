// The enemy frogs' behaviour, frog bumps and shot hits, and the world update of one frame.
#pragma once

#include <cstdint>

extern int16_t ai_tick;  // runs 1..18, 0, 1, ... for the whole game

void frog_ai();
void frog_collisions();
// frog_physics, frog_ai, frog_collisions, shots_update, in this order.
void world_update();
