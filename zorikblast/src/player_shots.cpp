#include "player_shots.h"

#include "world_table.h"

namespace {
constexpr int32_t kShotRise = 3;
constexpr int32_t kShotGoneAbove = -16;
constexpr int32_t kBoxLeftSlack = 2;    // a shot counts 2 pixels left of the first column
constexpr int32_t kBoxRightReach = 15;  // and up to 15 pixels into the last one
constexpr int32_t kBoxTopSlack = 6;
constexpr int32_t kBoxBottomReach = 15;
constexpr int32_t kHitScore = 50;
constexpr int32_t kColumnScore = 100;
constexpr int32_t kExtraLifeEvery = 100000;
constexpr int32_t kEnemyExplosionOffset = 16;  // centres the 64-pixel burst on the enemy

bool in_box(const Game& game, const MatrixBox& box, const PlayerShot& shot) {
    // KEPT(zorikblast-last-column-15px): the box ends 15 pixels into the last live column, so a
    // shot over the right half of that column misses it.
    return shot.x + kBoxLeftSlack >= kColumnPitch * box.first_column + game.formation_x &&
           shot.x < kColumnPitch * box.last_column + game.formation_x + kBoxRightReach &&
           shot.y + kBoxTopSlack >= kRowPitch * box.first_row + game.formation_y &&
           shot.y < kRowPitch * box.last_row + game.formation_y + kBoxBottomReach;
}
}  // namespace

void player_shots_move(Game& game) {
    for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i) {
        PlayerShot& shot = game.player_shots[i];
        if (shot.active == 0)
            continue;
        shot.y -= kShotRise;
        if (shot.y < kShotGoneAbove)
            shot.active = 0;
    }
}

int32_t kill_score(const Game& game, int32_t c, int32_t r) {
    // KEPT(zorikblast-column-bonus): each live enemy below the one hit, in its column, adds 100:
    // the top one of a full column of six scores 650.
    int32_t score = kHitScore;
    for (int32_t row = game.formation_rows - 1; row >= r; --row) {
        if (game.formation[formation_index(c, row)] == 1)
            score += kColumnScore;
    }
    return score;
}

void award_extra_life(Game& game, AudioCues& audio) {
    // KEPT(zorikblast-extra-life-above): the life comes strictly above each further 100000,
    // one per kill at most.
    if (game.score - kExtraLifeEvery * game.extra_lives > kExtraLifeEvery) {
        game.lives += 1;
        game.extra_lives += 1;
        audio.play(Sample::oneup);
    }
}

void player_shot_hits(Game& game, const MatrixBox& box, AudioCues& audio) {
    for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i) {
        PlayerShot& shot = game.player_shots[i];
        if (shot.active == 0 || !in_box(game, box, shot))
            continue;
        // FIX(zorikblast-cell-truncation): guards against column or row -1 for a shot just left
        // of or above the box: the divisions truncate toward zero.
        const int32_t c = (shot.x - game.formation_x) / kColumnPitch;
        const int32_t r = (shot.y - game.formation_y) / kRowPitch;
        // FIX(zorikblast-empty-cell-hit): only a live cell is hit; over an empty one the shot
        // flies on.
        if (game.formation[formation_index(c, r)] != 1)
            continue;
        game.score += kill_score(game, c, r);
        award_extra_life(game, audio);
        game.formation[formation_index(c, r)] = 0;
        game.enemies_left -= 1;
        if (const auto speed = move_speed_for_enemies_left(game.world, game.enemies_left)) {
            game.move_counter = 0;
            game.move_speed = *speed;
        }
        if (game.enemies_left == 0)
            game.cleared = 1;
        shot.active = 0;
        audio.play(Sample::hit);
        CreateExplosion(game.explosion, kColumnPitch * c + game.formation_x - kEnemyExplosionOffset,
                        kRowPitch * r + game.formation_y - kEnemyExplosionOffset, 0, 0,
                        kExplosionEnemy, 0, 0, 0);
    }
}
