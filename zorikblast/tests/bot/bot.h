// A player for zorikblast that acts only through the pad: at each step (each flip) it reads the
// game's state, as a player reads the screen, and chooses which buttons to hold for the next.
#pragma once

#include <cstdint>
#include <vector>

#include "game.h"
#include "pad.h"

// What one game of the bot came to.
struct BotGame {
    int32_t worlds_cleared = 0;
    int32_t last_world = 0;
    int32_t score = 0;
    int32_t ships_lost_to_shots = 0;
    int32_t ships_lost_to_invasions = 0;
    int32_t extra_lives = 0;
    int64_t steps = 0;
    // Ships lost in world 1 and in the worlds after it.
    int32_t losses_in_world_one = 0;
    int32_t losses_later = 0;
};

class Bot : public PadSource {
public:
    explicit Bot(const Game& game) : game_(game) {}

    void update() override;
    int held(int button) override { return pad_.down(button) ? 1 : 0; }

    int64_t steps() const { return steps_; }
    const std::vector<BotGame>& games() const { return games_; }
    bool in_game() const { return in_game_; }

private:
    void title_step();
    void play_step();
    void watch_losses();
    int32_t target_ship_x() const;
    int danger_direction() const;

    const Game& game_;
    Pad pad_;
    int64_t steps_ = 0;
    bool in_game_ = false;
    int32_t last_state_ = -1;
    int32_t last_lives_ = 0;
    int32_t last_extra_ = 0;
    int32_t last_ship_dead_ = 0;
    std::vector<BotGame> games_;
};
