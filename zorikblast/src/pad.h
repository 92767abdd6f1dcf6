// The pad, read as button states once per step: the game never reads the event queue.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "platform/pad_buttons.h"

// Where the button states come from. The game's own source is the platform's pad (a joystick,
// or the keyboard standing in for it); a test or the bot can put another one in.
class PadSource {
public:
    virtual ~PadSource() = default;
    // Called once per step, where the handheld's game updates the joystick.
    virtual void update() = 0;
    // 1 while `button` is down, else 0, as of the last update.
    virtual int held(int button) = 0;
};

// nullptr puts the platform's pad back.
void set_pad_source(PadSource* source);

// Brings the button states up to date (the joystick update of every step).
void pad_refresh();

// 1 while pad button n is pressed, 0 when released, masked to 8 bits.
int keys(int n);

// Every button's state at one moment: what one step of the game reads.
struct Pad {
    std::array<uint8_t, kPadButtonCount> held{};
    bool down(int button) const {
        return button >= 0 && button < kPadButtonCount && held[button] != 0;
    }
};

// The states of all buttons through `keys`.
Pad read_pad();

// A pad with the given buttons down, for tests and the bot.
Pad pad_with(std::initializer_list<int> buttons);
