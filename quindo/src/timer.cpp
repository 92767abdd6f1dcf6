/*
 * Elapsed time is worked out on demand from game_clock and a stored start tick, so a running timer
 * needs no updates.
 */
#include "timer.h"

Clock game_clock = sdl_clock();

int game_ticks() {
    return static_cast<int>(game_clock.ticks());
}

Timer::Timer() : start_ticks(0), paused_ticks(0), paused(false), started(false) {}

void Timer::start() {
    started = true;
    paused = false;
    start_ticks = game_ticks();
}

void Timer::stop() {
    paused = false;
    started = false;
}

void Timer::pause() {
    if (started && !paused) {
        paused = true;
        paused_ticks = game_ticks() - start_ticks;
    }
}

void Timer::unpause() {
    if (paused) {
        paused = false;
        // Started at 100, paused at 150 and resumed at 400, the start becomes 350, so counting
        // goes on from 50.
        start_ticks = game_ticks() - paused_ticks;
        paused_ticks = 0;
    }
}

int Timer::get_ticks() {
    if (!started)
        return 0;
    if (paused)
        return paused_ticks;
    return game_ticks() - start_ticks;
}

bool Timer::is_started() {
    return started;
}

bool Timer::is_paused() {
    return paused;
}
