#include "signals.h"

#include <cstdio>
#include <cstdlib>

#include "platform/quit_signals.h"

void print_banner() {
    std::fputs("\nGribbleton 2x\n", stderr);
}

// FIX(gribbleton-signal-record-only): guards against ending the game inside the handler (a save
// cut) and a second signal ending it before the lines: the handler only writes them and records.
void install_signal_handlers() {
    quit_signals_install("frog halt\n");
}

void end_if_signalled() {
    if (quit_signal_received() != 0)
        std::exit(1);
}
