// The playing bot's mind: it looks at the frogs as a player looks at the screen and decides which
// pad buttons to press; it never changes the game's state itself.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/bot_support/pad_presses.h"

class BotPlayer {
public:
    // `frame_limit`: after this many frames of play the bot ends the play with L + R.
    explicit BotPlayer(int frame_limit) : frame_limit_(frame_limit) {}

    // What to press at the end of this frame of play.
    std::vector<PadAction> play_frame();

    // True once the bot has pressed L + R to end the play.
    bool quit_pressed() const { return quit_pressed_; }
    // Frames of play so far.
    int frames() const { return frames_; }
    // START presses that brought the player's frog back after it died.
    int restarts() const { return restarts_; }

private:
    // The living enemy with energy left on the player's row and within the lightning's reach,
    // nearest first, or -1.
    static int target_in_reach();

    int frame_limit_;
    int frames_ = 0;
    int dead_frames_ = 0;
    int restarts_ = 0;
    bool quit_pressed_ = false;
};
