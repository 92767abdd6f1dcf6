#include "console_exit.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/console_menu.h"

namespace {
constexpr const char* kMenuProgramName = "gp2xmenu";
}  // namespace

void exit_to_console_menu() {
    // FIX(zorikblast-menu-exec): started by its whole path; a failed start ends the process.
    run_console_menu(kMenuProgramName);
    SDL_Quit();
    std::exit(1);
}
