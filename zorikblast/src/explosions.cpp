/*
 * Runs explosions through a fixed pool: CreateExplosion claims a free record, explosion_step moves
 * and animates it, and the record frees itself once its frames run out. The kind links the two,
 * choosing the row of kCells that gives the frame count.
 */
#include "explosions.h"

namespace {

// The order must follow ExplosionKind, since the lookup uses kind - 1 as the index.
constexpr ExplosionCells kCells[] = {
    {64, 0, 8},    // kExplosionEnemy
    {64, 64, 7},   // kExplosionShip
    {32, 192, 8},  // kExplosionGround
    {64, 272, 4},  // kExplosionFirework
};

constexpr uint32_t kFrameMilliseconds = 50;  // a frame shows for more than this

}  // namespace

const ExplosionCells* explosion_cells(int32_t kind) {
    if (kind < kExplosionEnemy || kind > kExplosionFirework)
        return nullptr;
    return &kCells[kind - kExplosionEnemy];
}

void InitExplosion(ExplosionPool& pool) {
    for (Explosion& e : pool) {
        e.active = 0;
        e.x = 0;
        e.y = 0;
        e.dx = 0;
        e.dy = 0;
        e.frame = 0;
    }
}

void CreateExplosion(ExplosionPool& pool, int32_t x, int32_t y, int32_t dx, int32_t dy,
                     int32_t kind, int32_t a, int32_t b, int32_t frame) {
    for (Explosion& e : pool) {
        if (e.active != 0)
            continue;
        e.active = 1;
        e.x = x;
        e.y = y;
        e.dx = dx;
        e.dy = dy;
        e.kind = kind;
        e.arg_a = a;
        e.arg_b = b;
        // Zero makes the first step see a long gap once the clock is past 50 ms, so an explosion
        // created at frame 0 advances to frame 1 at once instead of being freed undrawn.
        e.last_tick = 0;
        e.frame = frame;
        return;
    }
}

bool explosion_step(Explosion& e, uint32_t now) {
    e.x += e.dx;
    e.y += e.dy;
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
    if (now - static_cast<uint32_t>(e.last_tick) > kFrameMilliseconds) {
        e.frame += 1;
        e.last_tick = static_cast<int32_t>(now);
    }
    const ExplosionCells* cells = explosion_cells(e.kind);
    if (cells == nullptr)
        return false;
    if (e.frame >= 1 && e.frame <= cells->frames)
        return true;
    e.active = 0;
    e.frame = 0;
    return false;
}

void remove_explosions(ExplosionPool& pool) {
    for (Explosion& e : pool) {
        if (e.active != 0) {
            e.active = 0;
            e.frame = 0;
        }
    }
}

int active_explosions(const ExplosionPool& pool) {
    int n = 0;
    for (const Explosion& e : pool)
        n += e.active != 0 ? 1 : 0;
    return n;
}
