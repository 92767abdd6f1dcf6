// The shot pool: spawning into the first free slot, and the per-frame update that ages, chains,
// moves, wraps and animates every live shot.
#include "shots.h"

#include <cstdlib>

#include "level_map.h"
#include "sprite_types.h"

Shot* shots = nullptr;

namespace {

// What a shot becomes when it expires; 0: it simply vanishes.
int16_t successor_of(int16_t type) {
    switch (type) {
    case SHOT_KIND1_FLIGHT: return SHOT_KIND1_LIVE;
    case SHOT_KIND1_LIVE: return EFFECT_KIND1_END;
    case SHOT_KIND0_LIVE: return EFFECT_KIND0_END;
    case SHOT_KIND0_FLIGHT: return SHOT_KIND0_LIVE;
    default: return 0;
    }
}

void move(Shot& shot, int16_t speed) {
    switch (shot.dir) {
    case 7:
    case 8:
    case 9: shot.y = static_cast<int16_t>(shot.y - speed); break;
    case 1:
    case 2:
    case 3: shot.y = static_cast<int16_t>(shot.y + speed); break;
    default: break;
    }
    switch (shot.dir) {
    case 1:
    case 4:
    case 7: shot.x = static_cast<int16_t>(shot.x - speed); break;
    case 3:
    case 6:
    case 9: shot.x = static_cast<int16_t>(shot.x + speed); break;
    default: break;
    }
    wrap_map_x(shot.x);  // no vertical limit
}

}  // namespace

void shot_pool_alloc() {
    shot_pool_free();
    shots = static_cast<Shot*>(std::calloc(shot_pool_room, sizeof(Shot)));
}

void shot_pool_free() {
    std::free(shots);
    shots = nullptr;
}

void shot_spawn(int16_t type, int32_t x, int32_t y, int16_t dir, int16_t owner) {
    if (shots == nullptr)
        return;
    for (int k = 0; k < shot_pool_slots; ++k) {
        Shot& shot = shots[k];
        if (shot.type != 0)
            continue;
        const SpriteType& t = sprite_type_of(type);
        const bool leftward = dir == 4 || dir == 7 || dir == 1;
        const bool upward = dir == 7 || dir == 8 || dir == 9;
        shot.x = static_cast<int16_t>(leftward ? x - t.x : x + t.x);
        shot.y = static_cast<int16_t>(upward ? y - t.y : y + t.y);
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
    for (int k = 0; k < shot_pool_slots; ++k) {
        Shot& shot = shots[k];
        if (shot.type == 0)
            continue;
        const SpriteType& type = sprite_type_of(shot.type);
        const int16_t before = shot.lifetime;
        shot.lifetime = static_cast<int16_t>(shot.lifetime - 1);
        if (before <= 0) {
            // The successor takes the first free slot; this one is still taken at that moment.
            const int16_t next = successor_of(shot.type);
            if (next != 0)
                shot_spawn(next, shot.x, shot.y, shot.dir, shot.owner);
            shot.type = 0;
            continue;
        }
        move(shot, type.speed);
        animation_step(shot.frame, shot.tick, type.delay, type.frame_count);
    }
}
