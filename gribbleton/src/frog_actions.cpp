#include "frog_actions.h"

#include "frogs.h"

#include "game_globals.h"
#include "level_map.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr int16_t dir_left = 4;
constexpr int16_t dir_right = 6;

bool is_dead(const Frog& frog) {
    return frog.state == STATE_DEAD;
}

// States 0 to 8: moving, turning, jumping, standing, just reset (and the shot numbers between).
bool in_basic_state(const Frog& frog) {
    return frog.state >= 0 && frog.state <= 8;
}

void dust(int i, int16_t dir) {
    shot_spawn(EFFECT_DUST, frog_table[i].x, frog_table[i].y, dir, static_cast<int16_t>(i));
}

// The point under the frog that the platform test takes.
int ground_below(int i) {
    const Frog& frog = frog_table[i];
    return ground_at(ground_column(frog.x), frog.y + sprite_half_height(i));
}

// A dead frog is steered instead of walked: towards its facing it speeds up, against it it stops.
void steer_dead(Frog& frog, int16_t walk_dir, int16_t against_dir) {
    if (frog.dir == against_dir)
        frog.speed = 0;
    else if (frog.dir == walk_dir)
        frog.speed = 8;
    frog.dir = walk_dir;
}

// A walk in the direction the frog already faces: from a walk at speed 4 it runs (while it has
// ammunition), from standing still it walks; at any other speed nothing changes. The dust flies
// against the walk.
void walk_on(int i, int16_t dust_dir) {
    Frog& frog = frog_table[i];
    if (frog.speed == 4 && frog.ammo > 9) {
        frog_set_state(i, STATE_MOVING);
        frog.speed = 8;
        frog.delay = 1;
        dust(i, dust_dir);
    } else if (frog.speed == 0) {
        frog_set_state(i, STATE_MOVING);
        frog.speed = 4;
        frog.delay = 2;
        dust(i, dust_dir);
    }
}

// A jump or hop turns a frog facing right to up-right and one facing left to up-left, with dust
// flying the other way. False when the frog faces neither way (its direction stays).
bool turn_up_with_dust(int i) {
    Frog& frog = frog_table[i];
    if (frog.dir == dir_right) {
        frog.dir = 9;
        dust(i, dir_left);
        return true;
    }
    if (frog.dir == dir_left) {
        frog.dir = 7;
        dust(i, dir_right);
        return true;
    }
    return false;
}

}  // namespace

void frog_walk_left(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        steer_dead(frog, dir_left, dir_right);
        return;
    }
    // Walking left also acts in a hop, walking right does not: kept as the game has it.
    if (!in_basic_state(frog) && frog.state != STATE_HOP)
        return;
    if (frog.state == STATE_JUMPING)
        frog.state = STATE_MOVING;  // written directly, timer and animation stay
    if (frog.dir != dir_left && frog.dir != dir_right)
        frog.dir = dir_left;

    if (frog.dir == dir_left) {
        walk_on(i, dir_right);
        return;
    }
    const uint8_t speed = frog.speed;
    if (speed == 0) {
        frog_set_state(i, STATE_TURNING);
        frog.dir = dir_left;
        frog.timer = 3;
        frog.delay = 0;
    } else if (speed == 4) {
        frog_set_state(i, STATE_STANDING);
        frog.speed = 0;
        frog.delay = 0;
        dust(i, dir_left);
    } else if (speed == 8) {
        frog.speed = 4;
        frog.delay = 2;
        frog.frame = 0;
        dust(i, dir_left);
    }
}

void frog_walk_right(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        steer_dead(frog, dir_right, dir_left);
        return;
    }
    if (!in_basic_state(frog))
        return;
    if (frog.state == STATE_JUMPING)
        frog.state = STATE_MOVING;  // written directly, timer and animation stay
    if (frog.dir != dir_left && frog.dir != dir_right)
        frog.dir = dir_right;

    if (frog.dir == dir_right) {
        walk_on(i, dir_left);
        return;
    }
    // Against the walk this is not the mirror of frog_walk_left, as the game has it: stopping
    // raises no dust, and slowing from a run goes through frog_set_state.
    const uint8_t speed = frog.speed;
    if (speed == 0) {
        frog.dir = dir_right;
        frog_set_state(i, STATE_TURNING);
        frog.delay = 0;
        frog.timer = 3;
    } else if (speed == 4) {
        frog_set_state(i, STATE_STANDING);
        frog.speed = 0;
        frog.delay = 0;
    } else if (speed == 8) {
        frog_set_state(i, STATE_MOVING);
        frog.speed = 4;
        frog.delay = 2;
        dust(i, dir_right);
    }
}

void frog_move_up(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        switch (frog.dir) {
        case 1:
        case 4: frog.dir = 7; break;
        case 3:
        case 6: frog.dir = 9; break;
        case 2: frog.dir = 8; break;
        default: break;
        }
        return;
    }
    if (!in_basic_state(frog) || frog.state == STATE_JUMPING || ground_below(i) == 0)
        return;
    turn_up_with_dust(i);  // any other direction stays, and the frog still jumps
    frog_set_state(i, STATE_JUMPING);
}

void frog_move_down(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        switch (frog.dir) {
        case 7:
        case 4: frog.dir = 1; break;
        case 9:
        case 6: frog.dir = 3; break;
        case 8: frog.dir = 2; break;
        default: break;
        }
        return;
    }
    // Only a platform line can be dropped through, not the floor.
    if (!in_basic_state(frog) || frog.state == STATE_JUMPING || ground_below(i) <= 0)
        return;
    dust(i, frog.dir == dir_right ? dir_left : dir_right);
    frog.y = static_cast<int16_t>(frog.y + 1);
    frog_set_state(i, STATE_DROPPING);
}

void frog_down(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog))
        return;
    frog_set_state(i, STATE_STANDING);
    frog.speed = 0;
    frog.delay = 0;  // holds the first frame of standing
}

void frog_hop(int i) {
    Frog& frog = frog_table[i];
    if (!in_basic_state(frog))
        return;
    if (!turn_up_with_dust(i))
        return;  // a hop needs a facing to the left or right
    frog_set_state(i, STATE_HOP);
}

void frog_face_up_left(int i) {
    if (frog_table[i].dir == 9)
        frog_table[i].dir = 7;
}

void frog_face_up_right(int i) {
    if (frog_table[i].dir == 7)
        frog_table[i].dir = 9;
}

void frog_fire(int i, int16_t weapon_kind) {
    Frog& frog = frog_table[i];
    if (!in_basic_state(frog))
        return;
    int16_t shot_dir;
    switch (frog.dir) {
    case 7:
    case 4:
    case 1: shot_dir = dir_left; break;
    case 9:
    case 6:
    case 3: shot_dir = dir_right; break;
    default: return;
    }
    int32_t distance;
    int16_t type;
    switch (weapon_kind) {
    case 0:
        type = SHOT_KIND0_FLIGHT;
        distance = sprite_half_width(i) + 2;
        break;
    case 1:
        type = SHOT_KIND1_FLIGHT;
        distance = sprite_half_width(i) + 2;
        break;
    case 2:
        type = SHOT_KIND2;
        distance = sprite_width(i) + 2;
        // Taken whether or not the pool has room, and whatever the ammunition holds.
        frog.ammo = static_cast<int16_t>(frog.ammo - 16);
        break;
    default: return;
    }
    const int32_t x = shot_dir == dir_left ? frog.x - distance : frog.x + distance;
    shot_spawn(type, x, frog.y, shot_dir, static_cast<int16_t>(i));
}
