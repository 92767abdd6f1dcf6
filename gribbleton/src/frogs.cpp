// The frog records: states, reset, random placement and the count of living frogs.
#include "frogs.h"

#include <cstdlib>

#include "framework/keypad_direction.h"
#include "game_globals.h"
#include "level_map.h"
#include "sprite_types.h"

Frog frog_table[kFrogTableSize];

namespace {

// Frog 17 is never placed.
constexpr int kPlacedFrogs = 17;

// Places frogs first .. kPlacedFrogs - 1 at running sums of random draws.
// KEPT(gribbleton-scatter-sums-unreduced): the sums are not reduced to the map; the next physics
// step's wrap and floor bring a frog back onto it.
void scatter_from(int first) {
    int32_t x_sum = 0;
    int32_t y_sum = 0;
    for (int i = first; i < kPlacedFrogs; ++i) {
        frog_reset(i);
        if (i != 0)
            frog_table[i].team = kTeamEnemy;
        x_sum += std::rand() % map_width;
        frog_table[i].x = static_cast<int16_t>(x_sum);
        y_sum += std::rand() % map_height;
        frog_table[i].y = static_cast<int16_t>(y_sum);
    }
}

}  // namespace

void frog_set_state(int i, int16_t state) {
    Frog& frog = frog_table[i];
    const SpriteType& type = sprite_type_of(state);
    frog.state = state;
    frog.tick = static_cast<uint8_t>(type.tick);
    frog.delay = static_cast<uint8_t>(type.delay);
    frog.timer = type.time;
    frog.frame = 0;
}

void frog_reset(int i) {
    Frog& frog = frog_table[i];
    frog.x = 0;
    frog.y = 0;
    frog.dir = kKeypadDownRight;
    frog.timer = 0;
    frog.energy = i == 0 ? kPlayerFullEnergy : kEnemyFullEnergy;
    frog.ammo = kFullAmmo;
    frog.state = kStateReset;
    frog.speed = 0;
    frog.tick = 1;
    frog.delay = 1;
    frog.frame = 0;
}

void frog_init(int i) {
    frog_table[i].team = kTeamPlayer;
    frog_table[i].frogs_used = 1;
    frog_reset(i);
}

void frog_init_all() {
    for (int i = 0; i < kFrogTableSize; ++i)
        frog_init(i);
}

void frog_scatter_all() {
    scatter_from(0);
}

void enemies_scatter() {
    scatter_from(1);
}

void frog_count_alive() {
    survivor = -1;
    int living = 0;
    int16_t last_living = -1;
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        if (frog_table[i].state != kStateDead) {
            ++living;
            last_living = static_cast<int16_t>(i);
        }
    }
    if (living == 1)
        survivor = last_living;
}
