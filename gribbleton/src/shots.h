// The pool of 200 shots and effects: weapon shots, dust, fragments, bumps. A slot whose type
// is kNoShot is free.
#pragma once

#include <cstdint>

#include "framework/keypad_direction.h"

// The type of a free slot.
constexpr int16_t kNoShot = 0;

struct Shot {
    int16_t x;  // map position of the shot's centre
    int16_t y;
    int16_t z;      // copy of the sprite type's z; nothing reads it
    int16_t owner;  // frog that fired or caused it
    int16_t type;   // sprite type; kNoShot marks a free slot
    int16_t dir;    // keypad direction code; 5 stays in place
    int16_t frame;
    int16_t tick;
    int16_t lifetime;  // updates left before it expires
};

constexpr int kShotPoolSlots = 200;  // slots that are ever used
constexpr int kShotPoolRoom = 201;   // records allocated

extern Shot* shots;  // kShotPoolRoom records while the sprite set exists, else nullptr

// Allocates a fresh zeroed pool (freeing an old one); frees it.
void shot_pool_alloc();
void shot_pool_free();

void shot_spawn(int16_t type, int32_t x, int32_t y, int16_t dir, int16_t owner);
void shots_update();
