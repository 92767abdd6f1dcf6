#include "random.h"

#include <cstdlib>

// KEPT(zorikblast-no-srand): nothing seeds the generator, so every run draws the same sequence
// from the C library's default seed (the stars, the enemy fire, the fireworks).

int32_t Random(int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(std::rand()) % static_cast<uint32_t>(n));
}

int32_t random_int(int32_t a, int32_t b) {
    return a + std::rand() % (b - a + 1);
}
