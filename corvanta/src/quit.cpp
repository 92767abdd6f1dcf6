/*
 * Both ways out share one teardown that does not return; the mixer is closed before SDL_Quit.
 */
#include "quit.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/console_menu.h"
#include "platform/display.h"
#include "sound_bank.h"
#include "world.h"

void quit_to_menu() {
    sound_shutdown();
    free_world();
    SDL_Quit();
    run_console_menu();
    std::exit(0);
}

void leave_if_closed() {
    if (display_close_requested())
        quit_to_menu();
}
