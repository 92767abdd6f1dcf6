// The game's millisecond clock: animations, explosions and fireworks run on it.
#pragma once

#include <cstdint>

#include "platform/clock.h"

// Milliseconds since SDL started (or the time of the clock put in by set_game_clock).
uint32_t GetTicks();

// Puts `clock` behind GetTicks; SDL's tick count by default.
void set_game_clock(const Clock& clock);
