#include "signals.h"

#include <cstdio>

#include "platform/quit_signals.h"
#include "quit.h"

void print_banner() {
    std::fputs("\nCORVANTA\n", stderr);
    std::fputs("save the fish, mind the predators\n", stderr);
}

// FIX(corvanta-signal-handler): guards against shutting down, freeing and starting the menu
// program inside the handler; the handler only records, the rest runs in the main program when it
// asks.
void install_signal_handlers() {
    quit_signals_install();
}

void leave_if_signalled() {
    const int number = quit_signal_received();
    if (number == 0)
        return;
    std::fprintf(stderr, "caught signal %d\nyarr, going down with the ship\n", number);
    quit_to_menu();
}
