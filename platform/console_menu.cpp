#include "platform/console_menu.h"

#include <unistd.h>

#include <cstdio>

int run_console_menu() {
    // Whatever the game printed but stdio still buffers would vanish with the process image.
    std::fflush(nullptr);
    // The menu runs from its own directory. When that directory is missing the working
    // directory stays as it was, and the exec below fails as well.
    if (chdir("/usr/gp2x") != 0) {
        // Nothing to undo.
    }
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
    return -1;
}
