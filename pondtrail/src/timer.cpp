/*
 * Measures elapsed milliseconds through the replaceable system_hooks, looked up at each reading,
 * so a clock put there also drives timers that already exist; an unstarted timer reads 0.
 */
#include "timer.h"

#include "platform/display.h"

SystemHooks sdl_system_hooks() {
    return SystemHooks{sdl_clock(), display_flip};
}

SystemHooks system_hooks = sdl_system_hooks();

Timer::Timer() : start_ticks(0), started(0) {}

void Timer::start() {
    started = 1;
    start_ticks = system_hooks.clock.ticks();
}

uint32_t Timer::get_ticks() {
    if (!started)
        return 0;
    // Unsigned subtraction keeps working across the tick count's wrap-around.
    return system_hooks.clock.ticks() - start_ticks;
}

void Timer::reset() {
    start_ticks = 0;
    started = 0;
}
