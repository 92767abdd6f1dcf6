/*
 * Each draw advances the shared rand() sequence; rand() = 2^30 with n = 4 yields 3.
 */
#include "random_upto.h"

#include <cstdlib>

int16_t random_upto(float n) {
    const double r = static_cast<double>(std::rand());
    const double f = (r * (1.0 / 2147483648.0)) * static_cast<double>(n);
    return static_cast<int16_t>(1 + static_cast<long>(f));
}
