// A player for pondtrail that acts only through the pad: once a frame, when the game flips its
// screen, it reads the game's state as a player reads the screen and queues joystick 0 button
// events, which the game takes at the end of the same frame. It starts each game from the main
// menu, steers through it, enters its name when the score makes the table and, after its last
// game, leaves through EXIT.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "high_scores.h"

// What one game of the bot came to.
struct BotGame {
    unsigned seed = 0;
    int32_t frames = 0;  // play frames up to the player's death
    int32_t level = 0;   // the enemies' level when the player died
    int32_t kills = 0;
    int32_t score = 0;
    bool caught = false;   // the game is over: an enemy touched the player
    bool let_go = false;   // the bot stopped steering long at the top level and waited to be caught
    int table_place = -1;  // 0-9 once its name was saved in the table, else -1
    std::string table_name;  // the name saved at that place
};

class PondBot {
public:
    // Plays `games` games, each on the random seed `first_seed` + its number from 0. A game that
    // has lasted kLetGoFrames at the enemies' top level is not steered any more: the bot waits to
    // be caught, since only a caught player's score goes to the table.
    PondBot(int games, unsigned first_seed);
    static constexpr int32_t kLetGoFrames = 1000;

    // The bot's hand: called at every flip, it queues the buttons for the next frame.
    void on_frame();

    const std::vector<BotGame>& games() const { return games_; }
    bool finished() const { return phase_ == Phase::left; }
    int64_t frames() const { return frames_; }

    static constexpr const char* kName = "BOT";

private:
    enum class Phase { splash, menu, starting, play, dead, name_entry, scores, left };

    void tap(int button);
    void hold_direction(int button);
    void menu_frame();
    void starting_frame();
    void play_frame();
    void dead_frame();
    void name_entry_frame();
    int choose_direction();

    int games_wanted_;
    unsigned first_seed_;
    int32_t frames_at_top_ = 0;
    Phase phase_ = Phase::splash;
    int64_t frames_ = 0;
    int wait_ = 0;             // frames before the next press
    int release_ = -1;         // the button tapped in the last frame, released in this one
    int held_direction_ = -1;  // the direction held in play, or -1
    int patrol_side_ = 1;      // +1 while sweeping to the right, -1 to the left
    int tries_ = 0;            // frames waited for the game to answer a press
    std::vector<BotGame> games_;
    ScoreEntry table_before_[kScoreCount] = {};
    int place_ = -1;
    std::vector<int> name_presses_;
    std::size_t name_step_ = 0;
};
