#include "behaviour.h"

#include "framework/keypad_direction.h"
#include "movement.h"
#include "world.h"
#include "wrap16.h"

int16_t diagonal_toward(int16_t x, int16_t y, int16_t target_x, int16_t target_y,
                        int16_t unchanged) {
    if (x > target_x) {
        if (y > target_y)
            return kKeypadUpLeft;
        if (y < target_y)
            return kKeypadDownLeft;
    } else if (x < target_x) {
        if (y < target_y)
            return kKeypadDownRight;
        if (y > target_y)
            return kKeypadUpRight;
    }
    return unchanged;
}

void fish_behaviour_step(int j) {
    Fish& fish = fish_table[j];
    if (fish.state < 0)
        return;
    if (fish.state == kFree) {
        // KEPT(corvanta-free-fish-turn-every-frame): a free fish takes a new random direction in
        // every drawn frame, so it jitters about and mostly drifts with its current.
        fish.direction = turn_random(fish.direction);
        return;
    }
    fish.state = wrap16_add(fish.state, 1);
    if (fish.state > kFollowPeriod) {
        const Fish& leader = player();
        fish.direction = diagonal_toward(fish.x, fish.y, leader.x, leader.y, fish.direction);
        fish.state = kAlive;
    }
}
