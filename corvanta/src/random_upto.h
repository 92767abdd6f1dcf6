// The game's random numbers, drawn from the C library's generator (seeded with the time at
// start-up).
#pragma once

#include <cstdint>

// A random whole number from 1 to n for a whole n of 1 or more: rand() scaled by n / 2^31 in
// double precision, truncated, plus 1.
int16_t random_upto(float n);
