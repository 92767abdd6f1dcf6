// The pad during play, and the wait for a button between screens.
#pragma once

#include <cstdint>

// The step of the volume buttons on the mixer's scale 0-128.
constexpr int32_t kVolumeStep = 8;

// Handles every pending event of the play screen; 1 when the player quits (L and R together,
// or the window closed), else 0.
int game_input();

// Waits until a press has been accepted and the queue is empty, sleeping 1 ms on frame_clock
// whenever the queue is empty before that; at once when the desktop window's close button has
// been pressed.
void wait_button();
