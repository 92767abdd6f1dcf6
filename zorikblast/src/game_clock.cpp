/*
 * Keeps one replaceable clock behind GetTicks, SDL's until another is set.
 */
#include "game_clock.h"

namespace {
Clock game_clock = sdl_clock();
}  // namespace

uint32_t GetTicks() {
    return game_clock.ticks();
}

void set_game_clock(const Clock& clock) {
    game_clock = clock;
}
