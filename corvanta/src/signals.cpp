#include "signals.h"

#include <cstdio>

#include "platform/quit_signals.h"
#include "quit.h"

void print_banner() {
    std::fputs("\nCORVANTA\n", stderr);
    std::fputs("save the fish, mind the predators\n", stderr);
}

// FIX(corvanta-signal-handler): guards against quitting inside the handler and a second signal
// ending the game before the lines: the handler writes them and records; the main program leaves.
void install_signal_handlers() {
    quit_signals_install("yarr, going down with the ship\n");
}

void leave_if_signalled() {
    if (quit_signal_received() != 0)
        quit_to_menu();
}
