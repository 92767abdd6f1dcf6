#include "platform/sdl_exit.h"

#include <SDL.h>

#include <cstdlib>

void shut_sdl_down_at_exit() {
    // FIX(compat-exit-with-audio-thread): guards against a crash as the program ends on the
    // compatibility library while SDL 2's audio thread still runs; a second SDL_Quit (the game's
    // own before exit) does nothing.
    static bool registered = false;
    if (registered)
        return;
    registered = std::atexit(SDL_Quit) == 0;
}
