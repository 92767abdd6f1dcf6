#include "enemy_shots.h"

#include "collision.h"
#include "random.h"

namespace {
constexpr int32_t kFireWhileRespawnAbove = 120;
constexpr int32_t kFireChanceBase = 100;
constexpr int32_t kSpawnRowPitch = 32;
constexpr int32_t kSpawnOffsetX = 14;  // from the enemy's left edge
constexpr int32_t kSpawnOffsetY = 7;   // from the enemy's top edge
constexpr double kFallAcceleration = 0.03;
constexpr float kGroundY = 220.0f;
constexpr float kShipReachY = 198.0f;
constexpr float kShotCentre = 8.0f;
constexpr int32_t kShotRadius = 3;
constexpr int32_t kShipCentre = 16;
constexpr int32_t kShipRadius = 8;
constexpr float kGroundBurstOffset = 8.0f;    // centres the 32-pixel burst on the shot
constexpr int32_t kShipExplosionOffset = 16;  // centres the 64-pixel burst on the ship

// The lowest live row of column c, or -1.
int32_t lowest_live_row(const Game& game, int32_t c) {
    for (int32_t r = game.formation_rows - 1; r >= 0; --r) {
        if (game.formation[formation_index(c, r)] == 1)
            return r;
    }
    return -1;
}
}  // namespace

void enemy_fire(Game& game, const MatrixBox& box, AudioCues& audio) {
    // KEPT(zorikblast-fire-after-loss): enemies fire only while respawn_timer is above 120, so
    // they go on firing for 79 steps after the ship is lost.
    if (game.respawn_timer <= kFireWhileRespawnAbove)
        return;
    const int32_t active = active_enemy_shots(game);
    if (random_int(0, kFireChanceBase - game.enemy_fire_chance) != 0)
        return;
    if (active >= game.max_enemy_shots)
        return;
    // FIX(zorikblast-fire-retry): guards against picking columns for ever when no enemy lives.
    if (box.empty())
        return;
    int32_t c = 0;
    int32_t r = -1;
    do {
        c = random_int(0, game.formation_cols - 1);
        r = lowest_live_row(game, c);
        // KEPT(zorikblast-shot-sound-per-column): the shot sound plays for every column tried,
        // empty ones included, so several can start in one step.
        audio.play(Sample::shoot01);
    } while (r < 0);
    for (EnemyShot& shot : game.enemy_shots) {
        if (shot.active != 0)
            continue;
        // KEPT(zorikblast-row-pitch-32): shots spawn 32 pixels per row below the formation's
        // origin, below the enemy that fired them in the lower rows of a deep formation.
        shot.x = static_cast<float>(kColumnPitch * c + game.formation_x + kSpawnOffsetX);
        shot.y = static_cast<float>(kSpawnRowPitch * r + game.formation_y + kSpawnOffsetY);
        shot.vy = 0.0f;
        shot.active = 1;
        return;
    }
}

void enemy_shots_step(Game& game) {
    for (EnemyShot& shot : game.enemy_shots) {
        if (shot.active == 0)
            continue;
        shot.y = shot.y + shot.vy;
        shot.vy = static_cast<float>(static_cast<double>(shot.vy) + kFallAcceleration);
        if (shot.y >= kGroundY) {
            shot.active = 0;
            CreateExplosion(game.explosion, static_cast<int32_t>(shot.x - kGroundBurstOffset),
                            static_cast<int32_t>(shot.y - kGroundBurstOffset), 0, 0,
                            kExplosionGround, 0, 0, 0);
        } else if (game.ship_dead == 0 && shot.y > kShipReachY) {
            // KEPT(zorikblast-hit-previous-x): the ship's integer x is the one of the previous
            // step; this step's move sets it only later.
            if (IsHit(static_cast<int32_t>(shot.x + kShotCentre),
                      static_cast<int32_t>(shot.y + kShotCentre), kShotRadius,
                      game.ship_sprite_x + kShipCentre, game.ship_sprite_y + kShipCentre,
                      kShipRadius) == 1) {
                shot.active = 0;
                game.ship_dead = 1;
                game.lives = game.lives - 1;
                CreateExplosion(game.explosion, game.ship_sprite_x - kShipExplosionOffset,
                                game.ship_sprite_y - kShipExplosionOffset, 0, 0, kExplosionShip, 0,
                                0, 0);
            }
        }
    }
}
