// What changes with the world number: the formation's size, the player's shot settings, and
// the formation's move speed at the world's start and as it thins out.
#pragma once

#include <cstdint>
#include <optional>

struct WorldSetup {
    int32_t columns;
    int32_t rows;
    // From world 15 on a world also sets the player's shots; before it the new game's values
    // hold, since the world number only rises within a game.
    bool sets_shots;
    int32_t max_player_shots;
    int32_t cooldown_base;
};

WorldSetup world_setup(int32_t world);

// The formation steps every 100 - move_speed frames.
constexpr int32_t kMovePeriodBase = 100;

// move_speed at the start of `world`: 50, 54, 58, 62 or 66 by its band of eight worlds.
int32_t world_start_move_speed(int32_t world);

// The new move_speed when a kill leaves `enemies_left` enemies: only at 10, 5, 2 and 1.
std::optional<int32_t> move_speed_for_enemies_left(int32_t world, int32_t enemies_left);
