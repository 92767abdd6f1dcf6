/*
 * Runs the ship's step: fire, then new speed, then new position. The speed lives in
 * game.ship_speed between steps, which gives the inertia, and ship_move zeroes it at either edge.
 */
#include "ship.h"

namespace {
constexpr double kSpeedStep = 0.2;
constexpr float kLeftLimit = -3.0f;
constexpr float kRightLimit = 4.0f;
constexpr float kShotOffsetX = 8.0f;  // a shot leaves from the ship's middle

float add_step(float speed, double step) {
    return static_cast<float>(static_cast<double>(speed) + step);
}
}  // namespace

float ship_speed_step(float speed, bool left, bool right) {
    // KEPT(zorikblast-speed-alternates): a held stick overshoots the limit by rounding
    // (4.0000005, -3.0000005), and the release rule then takes 0.2 off in every other step, so
    // the speed alternates 3.8 and 4.0 (or -2.8 and -3.0).
    if (left && speed > kLeftLimit) {
        speed = add_step(speed, -kSpeedStep);
    } else if (speed < 0.0f) {
        speed = add_step(speed, kSpeedStep);
        if (speed > 0.0f)
            speed = 0.0f;
    }
    // Works on the result of the left half, so steering against the motion brakes twice: at 1.0
    // with left held, 0.2 goes above and 0.2 here, leaving about 0.6.
    if (right && speed < kRightLimit) {
        speed = add_step(speed, kSpeedStep);
    } else if (speed > 0.0f) {
        speed = add_step(speed, -kSpeedStep);
        if (speed < 0.0f)
            speed = 0.0f;
    }
    return speed;
}

void ship_move(float& x, float& speed) {
    x = x + speed;
    if (x < 0.0f) {
        // Without the zeroed speed, the ship would stick to the edge until the stick had worked it
        // off.
        x = 0.0f;
        speed = 0.0f;
    } else if (x > kShipRightmostX) {
        x = kShipRightmostX;
        speed = 0.0f;
    }
}

void ship_fire(Game& game, const Pad& pad, AudioCues& audio) {
    // A shot zeroes fire_cooldown, which must climb back to this gap; a larger cooldown_base
    // shortens it.
    if (!pad.down(kPadX) || game.fire_cooldown < kFireGapBase - game.cooldown_base)
        return;
    if (active_player_shots(game) >= game.max_player_shots)
        return;
    for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i) {
        PlayerShot& shot = game.player_shots[i];
        if (shot.active != 0)
            continue;
        // The cast drops the fraction: ship_x 144.6 gives 152.
        shot.x = static_cast<int32_t>(game.ship_x + kShotOffsetX);
        shot.y = game.ship_sprite_y;
        shot.active = 1;
        game.fire_cooldown = 0;
        audio.play(Sample::shoot00);
        return;
    }
}

void ship_control(Game& game, const Pad& pad, AudioCues& audio) {
    ship_fire(game, pad, audio);
    game.ship_speed = ship_speed_step(game.ship_speed, pad.down(kPadLeft), pad.down(kPadRight));
    ship_move(game.ship_x, game.ship_speed);
}
