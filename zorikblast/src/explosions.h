// The pool of 100 explosions of four kinds: a free record is one whose active field is 0, and a
// new explosion takes the free record of lowest index.
#pragma once

#include <array>
#include <cstdint>

enum ExplosionKind : int32_t {
    kExplosionEnemy = 1,     // an enemy destroyed
    kExplosionShip = 2,      // the ship destroyed
    kExplosionGround = 3,    // an enemy shot reaching the ground
    kExplosionFirework = 4,  // a firework of the world-cleared screen
};

// Where a kind's frames lie on the explosion sheet: frame f (from 1) is the cell at
// x = (f - 1) * cell on the row at row_y.
struct ExplosionCells {
    int32_t cell;  // cells are cell x cell pixels
    int32_t row_y;
    int32_t frames;
};

// The cells of `kind`, or nullptr for a kind other than 1 to 4.
const ExplosionCells* explosion_cells(int32_t kind);

struct Explosion {
    int32_t x = 0;  // top-left corner on screen
    int32_t y = 0;
    int32_t dx = 0;  // added to x and y at each move
    int32_t dy = 0;
    int32_t kind = 0;
    int32_t active = 0;  // 1 in use, 0 free
    int32_t arg_a = 0;   // the sixth and seventh arguments of CreateExplosion, read by nothing
    int32_t arg_b = 0;
    int32_t last_tick = 0;  // clock value of the last frame change
    int32_t frame = 0;      // frame shown, counted from 1
};

constexpr int kExplosionCount = 100;
using ExplosionPool = std::array<Explosion, kExplosionCount>;

// Every record free, at its origin, at frame 0.
void InitExplosion(ExplosionPool& pool);

// Starts an explosion in the first free record; with none free the explosion is lost.
void CreateExplosion(ExplosionPool& pool, int32_t x, int32_t y, int32_t dx, int32_t dy,
                     int32_t kind, int32_t a, int32_t b, int32_t frame);

// One active record's turn: it moves, steps a frame when more than 50 ms have passed since the
// last step, and is freed once its frame lies past its kind's frames. True when it is to be
// drawn (its frame is one of its kind's); a record of an unknown kind is neither drawn nor freed.
bool explosion_step(Explosion& explosion, uint32_t now);

// Frees every active record (the world intro's first pass).
void remove_explosions(ExplosionPool& pool);

// Active records in the pool.
int active_explosions(const ExplosionPool& pool);
