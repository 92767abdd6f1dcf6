#include "frog_physics.h"

#include "frogs.h"

#include "framework/pictures.h"
#include "game_globals.h"
#include "level_map.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr int max_fall = 8;  // pixels a frog falls per frame, tested one by one
constexpr int16_t ceiling_y = 29;
constexpr int16_t dying_energy = 18;

bool moves_up(int16_t dir) {
    return dir == 7 || dir == 8 || dir == 9;
}
bool moves_down(int16_t dir) {
    return dir == 1 || dir == 2 || dir == 3;
}
bool moves_left(int16_t dir) {
    return dir == 7 || dir == 4 || dir == 1;
}
bool moves_right(int16_t dir) {
    return dir == 9 || dir == 6 || dir == 3;
}

// The pieces a dying frog falls apart into: (sprite type, direction).
struct Fragment {
    int16_t type;
    int16_t dir;
};
constexpr Fragment fragments[] = {
    {13, 5}, {14, 6}, {15, 4}, {18, 7}, {19, 3}, {14, 9},
    {15, 8}, {18, 3}, {19, 1}, {19, 4}, {19, 9}, {19, 7},
};

void fall(int i, int32_t ground_x) {
    Frog& frog = frog_table[i];
    for (int step = 0; step < max_fall; ++step) {
        if (ground_at(ground_x, frog.y + sprite_half_height(i)) != 0) {
            if (frog.dir == 1)
                frog.dir = 4;
            else if (frog.dir == 3)
                frog.dir = 6;
            return;
        }
        frog.y = static_cast<int16_t>(frog.y + 1);
    }
}

void move(Frog& frog) {
    const int16_t vertical = frog.speed != 0 ? frog.speed : 4;
    if (moves_up(frog.dir))
        frog.y = static_cast<int16_t>(frog.y - vertical);
    if (moves_left(frog.dir))
        frog.x = static_cast<int16_t>(frog.x - frog.speed);
    if (moves_right(frog.dir))
        frog.x = static_cast<int16_t>(frog.x + frog.speed);
    if (frog.state == STATE_DEAD && moves_down(frog.dir))
        frog.y = static_cast<int16_t>(frog.y + vertical);
}

void keep_in_map(int i) {
    Frog& frog = frog_table[i];
    wrap_map_x(frog.x);

    const int16_t hh = sprite_half_height(i);
    const int32_t floor_line = map_height - level_floor_margin;
    if (frog.y + hh > floor_line)
        frog.y = static_cast<int16_t>(floor_line - hh);
    if (frog.y <= ceiling_y)
        frog.y = static_cast<int16_t>(frog.y + (frog.speed != 0 ? 2 * frog.speed : 8));
}

void die(int i) {
    Frog& frog = frog_table[i];
    frog_set_state(i, STATE_DEAD);
    frog.frogs_used = static_cast<int16_t>(frog.frogs_used + 1);
    frog.speed = 0;
    for (const Fragment& f : fragments)
        shot_spawn(f.type, frog.x, frog.y, f.dir, static_cast<int16_t>(i));
    if (i == 0) {
        panel_visible = 0;
        paint_screen(screen, 0);
    }
}

// A state that ends: the frog moves on, or stands when it has no speed.
void settle(int i) {
    frog_set_state(i, frog_table[i].speed != 0 ? STATE_MOVING : STATE_STANDING);
}

void timer_step(int i) {
    Frog& frog = frog_table[i];
    if (frog.timer != 0)
        frog.timer = static_cast<int16_t>(frog.timer - 1);
    if (frog.timer != 0 || frog.state == STATE_DEAD)
        return;

    if (frog.energy <= dying_energy) {
        die(i);
    } else {
        switch (frog.state) {
        case STATE_TURNING: frog_set_state(i, STATE_STANDING); break;
        case STATE_JUMPING:
        case STATE_HIT_KIND0:
        case STATE_DROPPING:
        case STATE_HOP: settle(i); break;
        case STATE_KNOCKED:
            settle(i);
            shot_spawn(EFFECT_KNOCK_END, frog.x, frog.y, 5, static_cast<int16_t>(i));
            break;
        case STATE_HIT_KIND2: frog_set_state(i, STATE_STANDING); break;
        default: break;
        }
    }
    if (frog.dir == 9 || frog.dir == 3)
        frog.dir = 6;
    else if (frog.dir == 7 || frog.dir == 1)
        frog.dir = 4;
}

}  // namespace

void frog_physics() {
    for (int i = 0; i < frog_count && i < frog_table_size; ++i) {
        Frog& frog = frog_table[i];
        const int32_t ground_x = ground_column(frog.x);
        if (frog.state != STATE_JUMPING && frog.state != STATE_DEAD && frog.state != STATE_HOP)
            fall(i, ground_x);
        move(frog);
        keep_in_map(i);
        animation_step(frog.frame, frog.tick, frog.delay, sprite_type_of(frog.state).frame_count);
        if (frog.ammo > 9 && frog.speed == 8)
            frog.ammo = static_cast<int16_t>(frog.ammo - 4);
        timer_step(i);
    }
}
