#include "platform/sdl_exit.h"

#include <SDL.h>

#include <cstdlib>

void shut_sdl_down_at_exit() {
    // FIX(compat-exit-with-audio-thread): SDL shut down at exit; a second SDL_Quit does nothing.
    static bool registered = false;
    if (registered)
        return;
    registered = std::atexit(SDL_Quit) == 0;
}
