#include "collisions.h"

#include "framework/keypad_direction.h"
#include "framework/rects.h"
#include "frogs.h"
#include "game_globals.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr int16_t kBumpSound = 16;
constexpr int16_t kFriendlyFireFreeLevel = 8;
// Speeds of a bounce: the frog that is bumped and the frog that bumps into it.
constexpr uint8_t kBumpedSpeed = 4;
constexpr uint8_t kBumperSpeed = 8;
// Energy that a hit costs, and the energy at or below which a hit costs nothing more.
constexpr int16_t kSpitDamage = 350;
constexpr int16_t kBubbleDamage = 200;
constexpr int16_t kLightningDamage = 400;
constexpr int16_t kEnergyFloor = 9;
// Speed at which a live bubble knocks a frog away.
constexpr uint8_t kKnockSpeed = 4;

bool stands_or_moves(const Frog& frog) {
    return frog.state == kStateStanding || frog.state == kStateMoving;
}

// The bounce of a frog that is bumped: it turns up-left or up-right and hops.
void bounce(int index, Frog& bumped, const Frog& bumper, uint8_t speed) {
    if (bumper.dir == kKeypadRight || bumped.dir == kKeypadCentre)
        bumped.dir = kKeypadUpLeft;
    if (bumper.dir == kKeypadLeft)
        bumped.dir = kKeypadUpRight;
    bumped.speed = speed;
    frog_set_state(index, kStateHop);
}

void bump(int i, int j, FrameCues& cues) {
    Frog& a = frog_table[i];
    Frog& b = frog_table[j];
    if (stands_or_moves(b))
        bounce(j, b, a, kBumpedSpeed);
    if (stands_or_moves(a))
        bounce(i, a, b, kBumperSpeed);
    if (a.dir == b.dir) {
        if (a.dir == kKeypadUpRight)
            a.dir = kKeypadUpLeft;
        else
            b.dir = kKeypadUpRight;
    }
    shot_spawn(kEffectBump, a.x, a.y, kKeypadCentre, static_cast<int16_t>(i));
    cues.sound(kBumpSound);
}

// KEPT(gribbleton-energy-below-zero): a frog at 9 or less loses nothing more, while one above 9
// pays the whole cost and may go below 0 (it dies when its timer runs out).
void lose_energy(Frog& frog, int16_t cost) {
    if (frog.energy > kEnergyFloor)
        frog.energy = static_cast<int16_t>(frog.energy - cost);
}

void hit(int i, Shot& shot) {
    Frog& frog = frog_table[i];
    switch (shot.type) {
    case kSpitLive:
        shot.type = kNoShot;
        frog.speed = 0;
        frog_set_state(i, kStateHitBySpit);
        shot_spawn(kEffectSpitSplat, frog.x, frog.y, frog.dir, static_cast<int16_t>(i));
        lose_energy(frog, kSpitDamage);
        break;
    case kLightning:
        shot.type = kNoShot;
        frog.speed = 0;
        frog_set_state(i, kStateHitByLightning);
        lose_energy(frog, kLightningDamage);
        break;
    case kBubbleLive:
        shot.type = kNoShot;
        frog_set_state(i, kStateKnocked);
        frog.dir = shot.dir == kKeypadRight ? kKeypadRight : kKeypadLeft;
        frog.speed = kKnockSpeed;
        lose_energy(frog, kBubbleDamage);
        break;
    default: break;  // flights and effects pass through
    }
}

}  // namespace

void frog_collisions(FrameCues& cues) {
    const int in_play = frog_count < kFrogTableSize ? frog_count : kFrogTableSize;
    for (int i = 0; i < in_play; ++i) {
        Frog& a = frog_table[i];
        if (a.state == kStateDead)
            continue;
        const int16_t ahw = sprite_half_width(i);
        const int16_t ahh = sprite_half_height(i);
        const CornerRect a_box = corner_rect(a.x - ahw, a.y - ahh, a.x + ahw, a.y + ahh);

        // KEPT(gribbleton-bump-boxes-one-sided): the two boxes differ (b's runs from its centre to
        // the right and down), so a pair can bump from one side and not from the other.
        for (int j = 0; j < in_play; ++j) {
            const Frog& b = frog_table[j];
            if (j == i || b.state == kStateDead)
                continue;
            const CornerRect b_box =
                corner_rect(b.x, b.y, b.x + sprite_half_width(j), b.y + sprite_half_height(j));
            if (rects_overlap(a_box, b_box) != 0)
                bump(i, j, cues);
        }

        if (shots == nullptr)
            continue;
        for (int k = 0; k < kShotPoolSlots; ++k) {
            Shot& shot = shots[k];
            if (shot.type == kNoShot || shot.owner == i)
                continue;
            // At level 8 the enemies' shots spare one another.
            if (level_number == kFriendlyFireFreeLevel && shot.owner != 0 && i != 0)
                continue;
            if (point_in_rect(shot.x, shot.y, a_box) != 0)
                hit(i, shot);
        }
    }
}
