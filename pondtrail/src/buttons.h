// The pad's button flags, brought up to date once per frame from SDL's event queue.
#pragma once

#include <cstdint>

#include "platform/pad_buttons.h"

constexpr int kButtonCount = 19;

// 1 from a button's press to its release, per pad button 0-18.
extern uint8_t button_held[kButtonCount];
// 1 after any button press, 0 after any button release: it tells whether the last button event
// of all was a press (a release clears it even while another button is still held).
extern uint8_t any_button;

// Takes every pending event off SDL's queue; only joystick button events change the flags.
void poll_buttons();
