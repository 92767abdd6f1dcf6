#include "frog_actions.h"

#include "framework/keypad_direction.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

bool is_dead(const Frog& frog) {
    return frog.state == kStateDead;
}

// States 0 to 8: moving, turning, jumping, standing, just reset (and the shot numbers between).
constexpr int16_t kLastBasicState = 8;
bool in_basic_state(const Frog& frog) {
    return frog.state >= kStateMoving && frog.state <= kLastBasicState;
}

// Frames that a turn on the spot lasts.
constexpr int16_t kTurnFrames = 3;

void dust(int i, int16_t dir) {
    shot_spawn(kEffectDust, frog_table[i].x, frog_table[i].y, dir, static_cast<int16_t>(i));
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
        frog.speed = kRunSpeed;
    frog.dir = walk_dir;
}

// A walk in the direction the frog already faces: from a walk it runs (while it has ammunition),
// from standing still it walks; at any other speed nothing changes. The dust flies against the
// walk.
void walk_on(int i, int16_t dust_dir) {
    Frog& frog = frog_table[i];
    if (frog.speed == kWalkSpeed && frog.ammo > kRunningAmmoFloor) {
        frog_set_state(i, kStateMoving);
        frog.speed = kRunSpeed;
        frog.delay = 1;
        dust(i, dust_dir);
    } else if (frog.speed == 0) {
        frog_set_state(i, kStateMoving);
        frog.speed = kWalkSpeed;
        frog.delay = 2;
        dust(i, dust_dir);
    }
}

// A jump or hop turns a frog facing right to up-right and one facing left to up-left, with dust
// flying the other way. False when the frog faces neither way (its direction stays).
bool turn_up_with_dust(int i) {
    Frog& frog = frog_table[i];
    if (frog.dir == kKeypadRight) {
        frog.dir = kKeypadUpRight;
        dust(i, kKeypadLeft);
        return true;
    }
    if (frog.dir == kKeypadLeft) {
        frog.dir = kKeypadUpLeft;
        dust(i, kKeypadRight);
        return true;
    }
    return false;
}

}  // namespace

void frog_walk_left(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        steer_dead(frog, kKeypadLeft, kKeypadRight);
        return;
    }
    // KEPT(gribbleton-walk-left-in-a-hop): walking left also acts in a hop, walking right does not.
    if (!in_basic_state(frog) && frog.state != kStateHop)
        return;
    if (frog.state == kStateJumping)
        frog.state = kStateMoving;  // written directly, timer and animation stay
    if (frog.dir != kKeypadLeft && frog.dir != kKeypadRight)
        frog.dir = kKeypadLeft;

    if (frog.dir == kKeypadLeft) {
        walk_on(i, kKeypadRight);
        return;
    }
    const uint8_t speed = frog.speed;
    if (speed == 0) {
        frog_set_state(i, kStateTurning);
        frog.dir = kKeypadLeft;
        frog.timer = kTurnFrames;
        frog.delay = 0;
    } else if (speed == kWalkSpeed) {
        frog_set_state(i, kStateStanding);
        frog.speed = 0;
        frog.delay = 0;
        dust(i, kKeypadLeft);
    } else if (speed == kRunSpeed) {
        frog.speed = kWalkSpeed;
        frog.delay = 2;
        frog.frame = 0;
        dust(i, kKeypadLeft);
    }
}

void frog_walk_right(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        steer_dead(frog, kKeypadRight, kKeypadLeft);
        return;
    }
    if (!in_basic_state(frog))
        return;
    if (frog.state == kStateJumping)
        frog.state = kStateMoving;  // written directly, timer and animation stay
    if (frog.dir != kKeypadLeft && frog.dir != kKeypadRight)
        frog.dir = kKeypadRight;

    if (frog.dir == kKeypadRight) {
        walk_on(i, kKeypadLeft);
        return;
    }
    // KEPT(gribbleton-walk-right-not-a-mirror): against the walk this is not the mirror of
    // frog_walk_left: stopping raises no dust, and slowing from a run goes through frog_set_state.
    const uint8_t speed = frog.speed;
    if (speed == 0) {
        frog.dir = kKeypadRight;
        frog_set_state(i, kStateTurning);
        frog.delay = 0;
        frog.timer = kTurnFrames;
    } else if (speed == kWalkSpeed) {
        frog_set_state(i, kStateStanding);
        frog.speed = 0;
        frog.delay = 0;
    } else if (speed == kRunSpeed) {
        frog_set_state(i, kStateMoving);
        frog.speed = kWalkSpeed;
        frog.delay = 2;
        dust(i, kKeypadRight);
    }
}

void frog_move_up(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        switch (frog.dir) {
        case kKeypadDownLeft:
        case kKeypadLeft: frog.dir = kKeypadUpLeft; break;
        case kKeypadDownRight:
        case kKeypadRight: frog.dir = kKeypadUpRight; break;
        case kKeypadDown: frog.dir = kKeypadUp; break;
        default: break;
        }
        return;
    }
    if (!in_basic_state(frog) || frog.state == kStateJumping || ground_below(i) == kGroundNone)
        return;
    turn_up_with_dust(i);  // any other direction stays, and the frog still jumps
    frog_set_state(i, kStateJumping);
}

void frog_move_down(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog)) {
        switch (frog.dir) {
        case kKeypadUpLeft:
        case kKeypadLeft: frog.dir = kKeypadDownLeft; break;
        case kKeypadUpRight:
        case kKeypadRight: frog.dir = kKeypadDownRight; break;
        case kKeypadUp: frog.dir = kKeypadDown; break;
        default: break;
        }
        return;
    }
    // Only a platform line can be dropped through, not the floor.
    if (!in_basic_state(frog) || frog.state == kStateJumping || ground_below(i) != kGroundPlatform)
        return;
    dust(i, frog.dir == kKeypadRight ? kKeypadLeft : kKeypadRight);
    frog.y = static_cast<int16_t>(frog.y + 1);
    frog_set_state(i, kStateDropping);
}

void frog_down(int i) {
    Frog& frog = frog_table[i];
    if (is_dead(frog))
        return;
    frog_set_state(i, kStateStanding);
    frog.speed = 0;
    frog.delay = 0;  // holds the first frame of standing
}

void frog_hop(int i) {
    Frog& frog = frog_table[i];
    if (!in_basic_state(frog))
        return;
    if (!turn_up_with_dust(i))
        return;  // a hop needs a facing to the left or right
    frog_set_state(i, kStateHop);
}

void frog_face_up_left(int i) {
    if (frog_table[i].dir == kKeypadUpRight)
        frog_table[i].dir = kKeypadUpLeft;
}

void frog_face_up_right(int i) {
    if (frog_table[i].dir == kKeypadUpLeft)
        frog_table[i].dir = kKeypadUpRight;
}

void frog_fire(int i, int16_t weapon_kind) {
    Frog& frog = frog_table[i];
    if (!in_basic_state(frog))
        return;
    int16_t shot_dir;
    if (keypad_leftward(frog.dir))
        shot_dir = kKeypadLeft;
    else if (keypad_rightward(frog.dir))
        shot_dir = kKeypadRight;
    else
        return;  // facing up or down: no shot
    int32_t distance;
    int16_t type;
    switch (weapon_kind) {
    case kWeaponSpit:
        type = kSpitFlight;
        distance = sprite_half_width(i) + 2;
        break;
    case kWeaponBubble:
        type = kBubbleFlight;
        distance = sprite_half_width(i) + 2;
        break;
    case kWeaponLightning:
        type = kLightning;
        distance = sprite_width(i) + 2;
        // KEPT(gribbleton-lightning-ammo-unchecked): the cost is taken whether or not the pool has
        // room, and whatever the ammunition holds, which may go below 0.
        frog.ammo = static_cast<int16_t>(frog.ammo - kLightningCost);
        break;
    default: return;
    }
    const int32_t x = shot_dir == kKeypadLeft ? frog.x - distance : frog.x + distance;
    shot_spawn(type, x, frog.y, shot_dir, static_cast<int16_t>(i));
}
