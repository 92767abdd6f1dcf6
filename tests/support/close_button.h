// The desktop window's close button for unit tests: SDL's dummy video driver has no window, so
// the test hands SDL's quit event to SDL's event filter, where the display watches for it
// (platform/display.h), and queues it as SDL does while it pumps the window's events.
#pragma once

#include <SDL.h>

inline void press_close_button() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_EventFilter filter = SDL_GetEventFilter();
    if (filter == nullptr || filter(&event) != 0)
        SDL_PushEvent(&event);
}
