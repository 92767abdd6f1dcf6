/*
 * Advances each frog in play by one frame: it falls, moves by its facing and speed, is kept inside
 * the map, animates and pays for running. The timer comes last, so a state that ends still gets
 * its full final frame of movement. When the timer is at 0, low energy turns the frog into a dead
 * one, which scatters fragments and, for frog 0, records a black screen in the cues.
 */
#include "frog_physics.h"

#include "framework/keypad_direction.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr int kMaxFall = 8;  // pixels a frog falls per frame, tested one by one
constexpr int16_t kCeilingY = 29;
constexpr int16_t kDyingEnergy = 18;
constexpr int16_t kBlack = 0;  // the screen's colour at the player frog's death

// Pixels per frame that a frog without speed rises (and a dead one sinks).
constexpr int16_t kStillRise = 4;

// The pieces a dying frog falls apart into: (sprite type, direction).
struct Fragment {
    int16_t type;
    int16_t dir;
};
constexpr Fragment kFragments[] = {
    {kFragmentEye, kKeypadCentre},     {kFragmentLeg, kKeypadRight},
    {kFragmentChunk, kKeypadLeft},     {kFragmentBelly, kKeypadUpLeft},
    {kFragmentDrop, kKeypadDownRight}, {kFragmentLeg, kKeypadUpRight},
    {kFragmentChunk, kKeypadUp},       {kFragmentBelly, kKeypadDownRight},
    {kFragmentDrop, kKeypadDownLeft},  {kFragmentDrop, kKeypadLeft},
    {kFragmentDrop, kKeypadUpRight},   {kFragmentDrop, kKeypadUpLeft},
};

// Tests the ground under the feet before each single pixel, so a frog cannot pass through a thin
// platform. With ground 3 pixels below, y grows by 3 and the fourth test ends the fall. A frog
// already on the ground keeps its y.
void fall(int i, int32_t ground_x) {
    Frog& frog = frog_table[i];
    for (int step = 0; step < kMaxFall; ++step) {
        if (ground_at(ground_x, frog.y + sprite_half_height(i)) != kGroundNone) {
            // Landing straightens a downward facing.
            if (frog.dir == kKeypadDownLeft)
                frog.dir = kKeypadLeft;
            else if (frog.dir == kKeypadDownRight)
                frog.dir = kKeypadRight;
            return;
        }
        frog.y = static_cast<int16_t>(frog.y + 1);
    }
}

void move(Frog& frog) {
    // Speed 0 still gives a vertical step of 4 but no sideways one. Facing up-right, speed 10
    // moves 10 up and 10 right, speed 0 only 4 up. Living frogs descend through fall, not here.
    const int16_t vertical = frog.speed != 0 ? frog.speed : kStillRise;
    if (keypad_upward(frog.dir))
        frog.y = static_cast<int16_t>(frog.y - vertical);
    if (keypad_leftward(frog.dir))
        frog.x = static_cast<int16_t>(frog.x - frog.speed);
    if (keypad_rightward(frog.dir))
        frog.x = static_cast<int16_t>(frog.x + frog.speed);
    if (frog.state == kStateDead && keypad_downward(frog.dir))
        frog.y = static_cast<int16_t>(frog.y + vertical);
}

void keep_in_map(int i) {
    Frog& frog = frog_table[i];
    wrap_map_x(frog.x);

    const int16_t hh = sprite_half_height(i);
    const int32_t floor_line = map_height - kFloorMargin;
    if (frog.y + hh > floor_line)
        frog.y = static_cast<int16_t>(floor_line - hh);
    // Twice the vertical step cancels this frame's rise and goes as far down again: from y 35 at
    // speed 10 a rise gives 25, and the push gives 45.
    if (frog.y <= kCeilingY)
        frog.y = static_cast<int16_t>(frog.y + (frog.speed != 0 ? 2 * frog.speed : 2 * kStillRise));
}

void die(int i, FrameCues& cues) {
    Frog& frog = frog_table[i];
    frog_set_state(i, kStateDead);
    frog.frogs_used = static_cast<int16_t>(frog.frogs_used + 1);
    frog.speed = 0;
    for (const Fragment& f : kFragments)
        shot_spawn(f.type, frog.x, frog.y, f.dir, static_cast<int16_t>(i));
    if (i == 0) {
        panel_visible = 0;
        cues.paint(kBlack);
    }
}

// A state that ends: the frog moves on, or stands when it has no speed.
void settle(int i) {
    frog_set_state(i, frog_table[i].speed != 0 ? kStateMoving : kStateStanding);
}

// A timer at 0 stays there, so the energy test runs in every frame until a state sets a new timer.
// While the timer runs, death waits: with energy 18 and timer 3 the frog dies in the third frame.
// A dead frog returns early, so it dies only once.
void timer_step(int i, FrameCues& cues) {
    Frog& frog = frog_table[i];
    if (frog.timer != 0)
        frog.timer = static_cast<int16_t>(frog.timer - 1);
    if (frog.timer != 0 || frog.state == kStateDead)
        return;

    if (frog.energy <= kDyingEnergy) {
        die(i, cues);
    } else {
        switch (frog.state) {
        case kStateTurning: frog_set_state(i, kStateStanding); break;
        case kStateJumping:
        case kStateHitBySpit:
        case kStateDropping:
        case kStateHop: settle(i); break;
        case kStateKnocked:
            settle(i);
            shot_spawn(kEffectKnockEnd, frog.x, frog.y, kKeypadCentre, static_cast<int16_t>(i));
            break;
        case kStateHitByLightning: frog_set_state(i, kStateStanding); break;
        default: break;
        }
    }
    // A state that ends levels a diagonal facing.
    if (frog.dir == kKeypadUpRight || frog.dir == kKeypadDownRight)
        frog.dir = kKeypadRight;
    else if (frog.dir == kKeypadUpLeft || frog.dir == kKeypadDownLeft)
        frog.dir = kKeypadLeft;
}

}  // namespace

void frog_physics(FrameCues& cues) {
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        Frog& frog = frog_table[i];
        const int32_t ground_x = ground_column(frog.x);
        // Jumps and hops rise through move, and a dead frog is steered, so gravity leaves these
        // three states alone.
        if (frog.state != kStateJumping && frog.state != kStateDead && frog.state != kStateHop)
            fall(i, ground_x);
        move(frog);
        keep_in_map(i);
        animation_step(frog.frame, frog.tick, frog.delay, sprite_type_of(frog.state).frame_count);
        // At or below the floor running costs nothing more; the speed is not changed here.
        if (frog.ammo > kRunningAmmoFloor && frog.speed == kRunSpeed)
            frog.ammo = static_cast<int16_t>(frog.ammo - kRunningCost);
        timer_step(i, cues);
    }
}
