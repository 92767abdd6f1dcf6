// The shot pool: spawning into the first free slot, and the per-frame update that ages, chains,
// moves, wraps and animates every live shot.
#include "shots.h"

#include <cstdlib>

#include "framework/keypad_direction.h"
#include "level_map.h"
#include "sprite_types.h"

Shot* shots = nullptr;

namespace {

// What a shot becomes when it expires; kNoShot: it simply vanishes.
int16_t successor_of(int16_t type) {
    switch (type) {
    case kBubbleFlight: return kBubbleLive;
    case kBubbleLive: return kBubbleEnd;
    case kSpitLive: return kSpitEnd;
    case kSpitFlight: return kSpitLive;
    default: return kNoShot;
    }
}

void move(Shot& shot, int16_t speed) {
    shot.y = static_cast<int16_t>(shot.y + keypad_dy(shot.dir) * speed);
    shot.x = static_cast<int16_t>(shot.x + keypad_dx(shot.dir) * speed);
    wrap_map_x(shot.x);  // no vertical limit
}

}  // namespace

void shot_pool_alloc() {
    shot_pool_free();
    shots = static_cast<Shot*>(std::calloc(kShotPoolRoom, sizeof(Shot)));
}

void shot_pool_free() {
    std::free(shots);
    shots = nullptr;
}

void shot_spawn(int16_t type, int32_t x, int32_t y, int16_t dir, int16_t owner) {
    if (shots == nullptr)
        return;
    for (int k = 0; k < kShotPoolSlots; ++k) {
        Shot& shot = shots[k];
        if (shot.type != kNoShot)
            continue;
        const SpriteType& t = sprite_type_of(type);
        shot.x = static_cast<int16_t>(keypad_leftward(dir) ? x - t.x : x + t.x);
        shot.y = static_cast<int16_t>(keypad_upward(dir) ? y - t.y : y + t.y);
        shot.lifetime = t.time;
        shot.type = type;
        shot.owner = owner;
        shot.z = t.z;
        shot.dir = dir;
        shot.frame = 0;
        shot.tick = t.tick;
        return;
    }
}

void shots_update() {
    if (shots == nullptr)
        return;
    for (int k = 0; k < kShotPoolSlots; ++k) {
        Shot& shot = shots[k];
        if (shot.type == kNoShot)
            continue;
        const SpriteType& type = sprite_type_of(shot.type);
        const int16_t before = shot.lifetime;
        shot.lifetime = static_cast<int16_t>(shot.lifetime - 1);
        if (before <= 0) {
            // The successor takes the first free slot; this one is still taken at that moment.
            const int16_t next = successor_of(shot.type);
            if (next != kNoShot)
                shot_spawn(next, shot.x, shot.y, shot.dir, shot.owner);
            shot.type = kNoShot;
            continue;
        }
        move(shot, type.speed);
        animation_step(shot.frame, shot.tick, type.delay, type.frame_count);
    }
}
