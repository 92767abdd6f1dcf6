// The playing bot's mind: it looks at the world as a player looks at the screen and decides which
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

private:
    // The keypad direction that leads toward (dx, dy), one of the eight.
    static int16_t direction_toward(int dx, int dy);
    // The way out when a predator comes close.
    static int16_t flee_direction();
    // A direction that keeps the player's fish out of the islands' boxes.
    static int16_t around_islands(int16_t direction);

    int frame_limit_;
    bool quit_pressed_ = false;
    int16_t target_ = -1;
};
