// The game's millisecond clock and its small stopwatch class.
#pragma once

#include <cstdint>

#include "platform/clock.h"

// Every tick count and sleep of the game goes through this clock: SDL's by default; tests and the
// bot put a clock of their own here to run timed rules without waiting.
extern Clock game_clock;

// The clock's tick count as the int the game computes its times with.
int game_ticks();

// A stopwatch on the game's clock. The game only starts its two timers; the other operations
// serve draw_fps, which the game does not call.
class Timer {
public:
    int start_ticks;   // tick count at the start, shifted by an unpause
    int paused_ticks;  // milliseconds elapsed when it was paused
    bool paused;
    bool started;

    Timer();
    void start();
    void stop();
    void pause();
    void unpause();
    int get_ticks();
    bool is_started();
    bool is_paused();
};
