// The enemy frogs' behaviour: walk towards the player's frog, then move up or down to its row,
// then fire when level with it.
#include "enemies.h"

#include <cstdlib>

#include "framework/keypad_direction.h"
#include "frog_actions.h"
#include "frogs.h"
#include "game_globals.h"
#include "shots.h"
#include "sprite_types.h"

int16_t ai_tick = 0;

namespace {

constexpr int16_t kAiCycleLast = 18;
constexpr int16_t kEnemyAmmo = 500;
// Up to this level each enemy fires the weapon kind of its number; from the next one on, one
// drawn at random for every shot.
constexpr int16_t kLastLevelOfFixedWeapons = 4;

bool fire_tick(int16_t tick) {
    return tick == 5 || tick == 11 || tick == 17;
}

// Whether frog m keeps enemy k from firing at it.
// KEPT(gribbleton-pass-over-facing-down): only frogs facing down-right or down that stand between
// the enemy and the player are passed over, and the enemy itself when it faces that way.
bool passed_over(int m, int k, const Frog& enemy, const Frog& player) {
    const Frog& other = frog_table[m];
    if (other.dir == kKeypadDownRight)
        return m == k || (enemy.x < other.x && other.x < player.x);
    if (other.dir == kKeypadDown)
        return m == k || (player.x < other.x && other.x < enemy.x);
    return false;
}

void enemy_fires(int k) {
    const Frog& player = frog_table[0];
    const Frog& enemy = frog_table[k];
    const int in_play = frog_count < kFrogTableSize ? frog_count : kFrogTableSize;
    for (int m = 1; m < in_play; ++m) {
        if (passed_over(m, k, enemy, player) || !fire_tick(ai_tick))
            continue;
        const int16_t kind = static_cast<int16_t>(level_number <= kLastLevelOfFixedWeapons
                                                      ? k % kWeaponKinds
                                                      : std::rand() % kWeaponKinds);
        frog_fire(k, kind);
    }
}

}  // namespace

void frog_ai() {
    ai_tick = static_cast<int16_t>(ai_tick + 1);
    if (ai_tick > kAiCycleLast)
        ai_tick = 0;
    if (frog_count < 2)
        return;

    // KEPT(gribbleton-enemies-ignore-wrap): positions are compared as they are, without regard to
    // the map's wrap, and a level enemy fires the way it faces, which need not be towards the
    // player.
    const Frog& player = frog_table[0];
    const int in_play = frog_count < kFrogTableSize ? frog_count : kFrogTableSize;
    for (int k = 1; k < in_play; ++k) {
        Frog& enemy = frog_table[k];
        if (enemy.state == kStateHop)
            continue;
        if (enemy.speed < kRunSpeed) {
            enemy.ammo = kEnemyAmmo;
            if (enemy.x < player.x) {
                frog_walk_right(k);
                continue;
            }
            if (enemy.x > player.x) {
                frog_walk_left(k);
                continue;
            }
        }
        if (enemy.y < player.y) {
            frog_move_down(k);
            continue;
        }
        if (enemy.y > player.y) {
            frog_move_up(k);
            continue;
        }
        if (player.state == kStateDead)
            continue;
        enemy_fires(k);
    }
}
