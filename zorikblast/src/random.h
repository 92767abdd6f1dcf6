// Random numbers from the C library's generator.
#pragma once

#include <cstdint>

// rand() modulo n, taken as an unsigned remainder: 0 to n - 1.
int32_t Random(int32_t n);

// a + rand() % (b - a + 1): an integer from a to b.
int32_t random_int(int32_t a, int32_t b);
