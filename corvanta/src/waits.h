// The waits between screens: for a button, and the fixed pauses after which the events that came
// in the meantime are dropped. Every wait leaves through quit_to_menu when a signal has come.
#pragma once

#include <cstdint>

// How a wait treats A.
enum class OnA {
    ends_wait,        // A ends the wait like START
    respawns_player,  // also starts a new play when the player's fish is dead (game over only)
};

// Polls the event queue until a press that ends the wait has been taken and the queue is empty,
// then pauses 500 ms and drops what came meanwhile. START, SELECT, A, B, Y and the stick press
// end it; X toggles the mini-map and the volume buttons step the volume without ending it.
// Returns 1 at once when the player asks to quit (L + R, SDL's quit event, or the desktop
// window's close button pressed before or during the wait), else 0.
int wait_button(OnA on_a = OnA::ends_wait);

// Pauses `milliseconds` on wait_clock, then takes every pending event off the queue and drops it.
// Leaves through quit_to_menu when a signal comes or the desktop window is closed meanwhile.
void pause_and_drain(uint32_t milliseconds);

// Takes every pending event off the queue and drops it.
void drain_events();

// The short sleep of one pass of a waiting loop, so that a wait does not keep a core busy.
void spin_pause();

// Applies a volume button: the volume steps by `step` and the click sounds.
void volume_press(int32_t step);
