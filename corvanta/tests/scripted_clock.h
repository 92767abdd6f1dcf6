// Test support: a clock for the game's waits that runs only when the game sleeps, and pad events
// scheduled on it, so a wait's player "presses a button" while the wait is under way.
#pragma once

#include <SDL.h>

#include <cstdint>

#include <gtest/gtest.h>

namespace scripted_clock {

// Puts the scripted clock behind wait_clock and the frame pacer, at time 0 with nothing scheduled.
void install();
// Puts SDL's clock back.
void remove();
// Schedules a press (or release) of pad button `button` for when the clock reaches `at` ms.
void schedule(uint32_t at, int button, bool pressed = true);
uint32_t now();
// How many sleeps of exactly 1 ms the game took.
int one_ms_sleeps();

}  // namespace scripted_clock

// Pushes a pad button event into SDL's queue now.
void push_pad(int button, bool pressed = true);
int pending_events();
