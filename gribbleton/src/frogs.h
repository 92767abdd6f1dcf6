// The frog table: 18 frogs, of which the first frog_count are in play. Frog 0 is the player's.
// A frog's state is the number of the sprite type it shows.
#pragma once

#include <cstdint>

struct Frog {
    uint8_t team;        // 254 the player's side, 255 enemies
    int16_t frogs_used;  // 1 at start-up, one more at each death
    int16_t x;           // map position of the frog's centre
    int16_t y;
    int16_t ammo;
    int16_t energy;
    int16_t timer;  // frames left in the current state
    int16_t dir;    // keypad direction code
    int16_t state;  // sprite type shown
    uint8_t speed;  // pixels per frame along x
    uint8_t tick;   // animation tick
    uint8_t delay;  // animation delay
    uint8_t frame;  // animation frame
};

constexpr int kFrogTableSize = 18;
constexpr uint8_t kTeamPlayer = 254;
constexpr uint8_t kTeamEnemy = 255;
constexpr int16_t kPlayerFullEnergy = 11996;
constexpr int16_t kEnemyFullEnergy = 5998;
constexpr int16_t kFullAmmo = 5998;

// Pixels per frame along x of a walking and of a running frog. A frog runs only while its
// ammunition is above kRunningAmmoFloor, and each frame of running costs kRunningCost.
constexpr uint8_t kWalkSpeed = 4;
constexpr uint8_t kRunSpeed = 8;
constexpr int16_t kRunningAmmoFloor = 9;
constexpr int16_t kRunningCost = 4;

extern Frog frog_table[kFrogTableSize];

void frog_set_state(int i, int16_t state);
void frog_reset(int i);
void frog_init(int i);
void frog_init_all();
void frog_scatter_all();
void enemies_scatter();
void frog_count_alive();
