#include "bot.h"

#include <cmath>
#include <cstdlib>

#include "formation.h"
#include "world_table.h"

namespace {
constexpr float kShotRise = 3.0f;
constexpr int32_t kShipCentre = 16;
constexpr int32_t kDangerReach = 17;  // a shot this close to the ship's centre is dodged
constexpr float kDangerAboveY = 120.0f;
}  // namespace

void Bot::update() {
    ++steps_;
    watch_losses();
    pad_ = Pad{};
    switch (game_.gamestate) {
    case kStateTitle: title_step(); break;
    case kStatePlay: play_step(); break;
    default: break;  // the intro, the cleared world and game over need no button
    }
    last_state_ = game_.gamestate;
}

void Bot::watch_losses() {
    const bool starting = game_.gamestate == kStateIntro && last_state_ == kStateTitle;
    if (starting) {
        games_.push_back(BotGame{});
        in_game_ = true;
        last_lives_ = game_.lives;
        last_extra_ = 0;
        last_ship_dead_ = 0;
    }
    if (!in_game_ || games_.empty())
        return;
    BotGame& current = games_.back();
    ++current.steps;
    current.score = game_.score;
    current.last_world = game_.world;
    current.extra_lives = game_.extra_lives;
    if (game_.gamestate == kStateCleared && last_state_ == kStatePlay)
        ++current.worlds_cleared;
    if (game_.ship_dead == 1 && last_ship_dead_ == 0 && game_.gamestate == kStatePlay) {
        // The lives count tells a shot (one life) from an invasion (none).
        const int32_t gained = game_.extra_lives - last_extra_;
        if (game_.lives + 1 - gained == last_lives_) {
            ++current.ships_lost_to_shots;
        } else {
            ++current.ships_lost_to_invasions;
        }
        if (game_.world == 1) {
            ++current.losses_in_world_one;
        } else {
            ++current.losses_later;
        }
    }
    last_ship_dead_ = game_.ship_dead;
    last_lives_ = game_.lives;
    last_extra_ = game_.extra_lives;
    if (game_.gamestate == kStateTitle && last_state_ != kStateTitle && last_state_ != -1)
        in_game_ = false;
}

void Bot::title_step() {
    // PLAY is the first item: START every other step, so each press follows a release.
    if (steps_ % 2 == 0)
        pad_.held[kPadStart] = 1;
}

int32_t Bot::target_ship_x() const {
    const MatrixBox box = matrix_box(game_.formation, game_.formation_cols, game_.formation_rows);
    if (box.empty())
        return 144;
    const int32_t ship_x = game_.ship_sprite_x;
    // The column whose lowest enemy is nearest; a shot 6 pixels into its cell (within the first
    // 15 pixels the last column can be hit over).
    int32_t best = -1;
    int32_t best_distance = 1 << 30;
    for (int32_t c = box.first_column; c <= box.last_column; ++c) {
        bool live = false;
        for (int32_t r = 0; r < game_.formation_rows; ++r)
            live |= game_.formation[formation_index(c, r)] == 1;
        if (!live)
            continue;
        // Where the formation will be when a shot fired now arrives.
        const int32_t period = kMovePeriodBase - game_.move_speed;
        const float flight = (kShipY - (kRowPitch * box.last_row + game_.formation_y)) / kShotRise;
        const int32_t until_move = period - game_.move_counter;
        int32_t shift = 0;
        if (flight > until_move) {
            const bool turning = (game_.formation_dir == 1 &&
                                  kColumnPitch * box.last_column + game_.formation_x > 287) ||
                                 (game_.formation_dir == -1 &&
                                  kColumnPitch * box.first_column + game_.formation_x <= 0);
            shift = turning ? 0 : 16 * game_.formation_dir;
        }
        const int32_t x = kColumnPitch * c + game_.formation_x + shift + 6 - 8;
        const int32_t distance = std::abs(x - ship_x);
        if (distance < best_distance) {
            best_distance = distance;
            best = x;
        }
    }
    if (best < 0)
        return 144;
    return best < 0 ? 0 : best > 288 ? 288 : best;
}

int Bot::danger_direction() const {
    // -1 or +1: which way to dodge the nearest dangerous shot; 0 when none threatens.
    const float centre = game_.ship_x + kShipCentre;
    float nearest_y = -1.0f;
    float shot_centre = 0.0f;
    for (const EnemyShot& shot : game_.enemy_shots) {
        if (shot.active == 0 || shot.y < kDangerAboveY)
            continue;
        const float dx = shot.x + 8.0f - centre;
        if (std::fabs(dx) < kDangerReach && shot.y > nearest_y) {
            nearest_y = shot.y;
            shot_centre = shot.x + 8.0f;
        }
    }
    if (nearest_y < 0.0f)
        return 0;
    if (centre < 40.0f)
        return 1;
    if (centre > 280.0f)
        return -1;
    return shot_centre > centre ? -1 : 1;
}

void Bot::play_step() {
    if (game_.ship_dead != 0)
        return;
    int32_t target = target_ship_x();
    const int dodge = danger_direction();
    if (dodge != 0)
        target = static_cast<int32_t>(game_.ship_x) + dodge * 40;
    // A speed that closes on the target and stops on it, with the stick's 0.2 per step.
    const float error = static_cast<float>(target) - game_.ship_x;
    float wanted = error * 0.18f;
    if (wanted > 3.8f)
        wanted = 3.8f;
    if (wanted < -2.8f)
        wanted = -2.8f;
    if (game_.ship_speed < wanted - 0.1f) {
        pad_.held[kPadRight] = 1;
    } else if (game_.ship_speed > wanted + 0.1f) {
        pad_.held[kPadLeft] = 1;
    }
    if (dodge == 0 && std::fabs(error) < 6.0f)
        pad_.held[kPadX] = 1;
}
