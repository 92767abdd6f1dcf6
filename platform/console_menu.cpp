#include "platform/console_menu.h"

#include <unistd.h>

#include <cstdio>

namespace {
constexpr const char* kMenuDirectory = "/usr/gp2x";
constexpr const char* kMenuProgram = "/usr/gp2x/gp2xmenu";
}  // namespace

int run_console_menu() {
    return run_console_menu(kMenuProgram);
}

int run_console_menu(const char* program_name) {
    // Whatever the game printed but stdio still buffers would vanish with the process image.
    std::fflush(nullptr);
    // The menu runs from its own directory. When that directory is missing the working
    // directory stays as it was, and the exec below fails as well.
    if (chdir(kMenuDirectory) != 0) {
        // Nothing to undo.
    }
    execl(kMenuProgram, program_name, static_cast<char*>(nullptr));
    return -1;
}
