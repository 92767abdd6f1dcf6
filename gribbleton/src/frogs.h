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

constexpr int frog_table_size = 18;
constexpr uint8_t team_player = 254;
constexpr uint8_t team_enemy = 255;
constexpr int16_t player_full_energy = 11996;
constexpr int16_t enemy_full_energy = 5998;
constexpr int16_t full_ammo = 5998;

extern Frog frog_table[frog_table_size];

void frog_set_state(int i, int16_t state);
void frog_reset(int i);
void frog_init(int i);
void frog_init_all();
void frog_scatter_all();
void enemies_scatter();
void frog_count_alive();
