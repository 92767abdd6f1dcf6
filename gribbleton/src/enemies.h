// The enemy frogs' behaviour: walk towards the player's frog, move to its row, fire.
#pragma once

#include <cstdint>

extern int16_t ai_tick;  // runs 1..18, 0, 1, ... for the whole game

void frog_ai();
