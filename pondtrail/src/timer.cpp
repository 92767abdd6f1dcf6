#include "timer.h"

#include "platform/display.h"

namespace {
uint32_t sdl_ticks() {
    return SDL_GetTicks();
}
void sdl_delay(uint32_t ms) {
    SDL_Delay(ms);
}
}  // namespace

SystemHooks system_hooks{sdl_ticks, sdl_delay, display_flip};

Timer::Timer() : start_ticks(0), started(0) {}

void Timer::start() {
    started = 1;
    start_ticks = system_hooks.ticks();
}

uint32_t Timer::get_ticks() {
    if (!started)
        return 0;
    // Unsigned subtraction keeps working across the tick count's wrap-around.
    return system_hooks.ticks() - start_ticks;
}

void Timer::reset() {
    start_ticks = 0;
    started = 0;
}
