#include "collisions.h"

#include "framework/rects.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr int16_t bump_sound = 16;
constexpr int16_t friendly_fire_free_level = 8;

CornerRect corner_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CornerRect r;
    r.x = static_cast<Sint16>(x1);
    r.y = static_cast<Sint16>(y1);
    r.w = static_cast<Uint16>(x2);
    r.h = static_cast<Uint16>(y2);
    return r;
}

bool stands_or_moves(const Frog& frog) {
    return frog.state == STATE_STANDING || frog.state == STATE_MOVING;
}

// The bounce of a frog that is bumped: it turns up (7 or 9) and hops.
void bounce(int index, Frog& bumped, const Frog& bumper, uint8_t speed) {
    if (bumper.dir == 6 || bumped.dir == 5)
        bumped.dir = 7;
    if (bumper.dir == 4)
        bumped.dir = 9;
    bumped.speed = speed;
    frog_set_state(index, STATE_HOP);
}

void bump(int i, int j) {
    Frog& a = frog_table[i];
    Frog& b = frog_table[j];
    if (stands_or_moves(b))
        bounce(j, b, a, 4);
    if (stands_or_moves(a))
        bounce(i, a, b, 8);
    if (a.dir == b.dir) {
        if (a.dir == 9)
            a.dir = 7;
        else
            b.dir = 9;
    }
    shot_spawn(EFFECT_BUMP, a.x, a.y, 5, static_cast<int16_t>(i));
    sound_play(bump_sound, 0);
}

// A frog at 9 or less loses nothing more, while one above 9 pays the whole cost and may go below 0
// (it dies when its timer runs out): meant so.
void lose_energy(Frog& frog, int16_t cost) {
    if (frog.energy > 9)
        frog.energy = static_cast<int16_t>(frog.energy - cost);
}

void hit(int i, Shot& shot) {
    Frog& frog = frog_table[i];
    switch (shot.type) {
    case SHOT_KIND0_LIVE:
        shot.type = 0;
        frog.speed = 0;
        frog_set_state(i, STATE_HIT_KIND0);
        shot_spawn(EFFECT_HIT_KIND0, frog.x, frog.y, frog.dir, static_cast<int16_t>(i));
        lose_energy(frog, 350);
        break;
    case SHOT_KIND2:
        shot.type = 0;
        frog.speed = 0;
        frog_set_state(i, STATE_HIT_KIND2);
        lose_energy(frog, 400);
        break;
    case SHOT_KIND1_LIVE:
        shot.type = 0;
        frog_set_state(i, STATE_KNOCKED);
        frog.dir = shot.dir == 6 ? 6 : 4;
        frog.speed = 4;
        lose_energy(frog, 200);
        break;
    default: break;  // flights and effects pass through
    }
}

}  // namespace

void frog_collisions() {
    const int in_play = frog_count < frog_table_size ? frog_count : frog_table_size;
    for (int i = 0; i < in_play; ++i) {
        Frog& a = frog_table[i];
        if (a.state == STATE_DEAD)
            continue;
        const int16_t ahw = sprite_half_width(i);
        const int16_t ahh = sprite_half_height(i);
        const CornerRect a_box = corner_rect(a.x - ahw, a.y - ahh, a.x + ahw, a.y + ahh);

        // The two boxes differ on purpose (b's runs from its centre to the right and down), so a
        // pair can bump from one side and not from the other.
        for (int j = 0; j < in_play; ++j) {
            const Frog& b = frog_table[j];
            if (j == i || b.state == STATE_DEAD)
                continue;
            const CornerRect b_box =
                corner_rect(b.x, b.y, b.x + sprite_half_width(j), b.y + sprite_half_height(j));
            if (rects_overlap(a_box, b_box) != 0)
                bump(i, j);
        }

        if (shots == nullptr)
            continue;
        for (int k = 0; k < shot_pool_slots; ++k) {
            Shot& shot = shots[k];
            if (shot.type == 0 || shot.owner == i)
                continue;
            // At level 8 the enemies' shots spare one another.
            if (level_number == friendly_fire_free_level && shot.owner != 0 && i != 0)
                continue;
            if (point_in_rect(shot.x, shot.y, a_box) != 0)
                hit(i, shot);
        }
    }
}
