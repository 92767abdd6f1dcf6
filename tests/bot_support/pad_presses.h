// What the playing bots share to act on a game: presses of the pad's buttons sent as the pad
// stand-in sends them (joystick-0 button events), and the presses that type a name.
#pragma once

#include <vector>

// A press or release of a pad button, as a bot would make it.
struct PadAction {
    int button;
    bool pressed;
};

// Queues a press of `button` and its release, as two joystick-0 button events.
void tap_pad_button(int button);

// The presses that type `name` (capital letters) in a name entry that starts on a blank first
// character, then `save_button`: up from a blank gives A, down gives Z; right moves on and blanks
// the next character.
std::vector<int> name_entry_presses(const char* name, int save_button);
