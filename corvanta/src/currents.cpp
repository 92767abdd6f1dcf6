#include "currents.h"

#include "game_state.h"
#include "picture_variants.h"
#include "world.h"
#include "wrap16.h"

int16_t current_at(int16_t x, int16_t y) {
    for (int16_t i = 0; i < current_count; ++i) {
        if (point_inside(x, y, current_table[i].area))
            return i;
    }
    return -1;
}

void assign_currents() {
    // KEPT(corvanta-no-recount-on-period): frames whose counter is a multiple of reset_period
    // keep the previous populations and leave the predators' currents alone.
    const bool recount = frame_counter % reset_period != 0;
    if (recount) {
        for (int i = 0; i < current_count; ++i)
            current_table[i].population = 0;
    }
    for (int j = 0; j < fish_count; ++j) {
        Fish& fish = fish_table[j];
        if (fish.state < 0)
            continue;
        const int16_t found = current_at(fish.x, fish.y);
        if (found < 0)
            continue;  // the fish keeps the current it had
        fish.current = found;
        if (recount)
            current_table[found].population = wrap16_add(current_table[found].population, 1);
    }
    for (int k = 0; k < active_predators; ++k) {
        Predator& predator = predator_table[k];
        const int16_t found = current_at(predator.x, predator.y);
        if (found >= 0 && recount)
            predator.current = found;
    }
}
