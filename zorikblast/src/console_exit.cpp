#include "console_exit.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/console_menu.h"

namespace {
constexpr const char* kMenuProgramName = "gp2xmenu";
}  // namespace

void exit_to_console_menu() {
    // FIX(zorikblast-menu-exec): guards against running a "gp2xmenu" of the game's own folder
    // when the change to "/usr/gp2x" fails: the program is started by its whole path (with its
    // bare name as its argument), and a failed start ends the process instead of letting the
    // title menu draw from the freed pictures.
    run_console_menu(kMenuProgramName);
    SDL_Quit();
    std::exit(1);
}
