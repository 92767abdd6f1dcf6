/*
 * Seeds a star row per column, then moves one column per call, so callers step each m.
 */
#include "starfield.h"

#include "random.h"

void init_starfield(Starfield& field) {
    for (int m = 0; m < kStarColumns; ++m)
        field.stars[m] = Random(kStarLowestRow);
}

void starfield_step(Starfield& field, int m) {
    field.stars[m] = field.stars[m] + (m % 3) + 1;
    if (field.stars[m] > kStarLowestRow)
        field.stars[m] = 0;
}
