#include "formation_motion.h"

#include "world_table.h"

namespace {
constexpr int32_t kSideStep = 16;
constexpr int32_t kDownStep = 8;
constexpr int32_t kRightEdge = 287;  // a column whose left edge is past it touches the edge
constexpr int32_t kLeftEdge = 0;
constexpr int32_t kSpawnRowPitch = 32;
constexpr int32_t kInvasionLine = 224;
constexpr int32_t kShipExplosionOffset = 16;  // centres the 64-pixel burst on the ship
}  // namespace

void formation_move(Game& game, const MatrixBox& box) {
    if (game.move_counter != kMovePeriodBase - game.move_speed)
        return;
    // FIX(zorikblast-formation-step): a step moves sideways or, at the edge, steps down and turns.
    if (game.formation_dir == 1) {
        if (kColumnPitch * box.last_column + game.formation_x > kRightEdge) {
            game.formation_y += kDownStep;
            game.formation_dir = -1;
        } else {
            game.formation_x += kSideStep;
        }
    } else if (game.formation_dir == -1) {
        if (kColumnPitch * box.first_column + game.formation_x <= kLeftEdge) {
            game.formation_y += kDownStep;
            game.formation_dir = 1;
        } else {
            game.formation_x -= kSideStep;
        }
    }
    game.move_counter = 0;
}

void formation_invasion(Game& game, const MatrixBox& box) {
    // KEPT(zorikblast-row-pitch-32): the invasion line counts the rows 32 pixels apart, though
    // they are drawn 24 apart, so a deep formation invades long before it reaches the ship.
    if (kSpawnRowPitch * box.last_row + game.formation_y <= kInvasionLine)
        return;
    game.formation_x = kFormationStartX;
    game.formation_y = kFormationStartY;
    game.formation_dir = 1;
    // KEPT(zorikblast-invasion-no-life): an invasion destroys the ship but costs no life; the
    // ship comes back after the usual wait.
    game.ship_dead = 1;
    CreateExplosion(game.explosion, game.ship_sprite_x - kShipExplosionOffset,
                    game.ship_sprite_y - kShipExplosionOffset, 0, 0, kExplosionShip, 0, 0, 0);
}
