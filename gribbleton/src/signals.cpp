#include "signals.h"

#include <cstdio>
#include <cstdlib>

#include "platform/quit_signals.h"

void print_banner() {
    std::fputs("\nGribbleton 2x\n", stderr);
}

// FIX(gribbleton-signal-record-only): guards against a signal ending the game from inside its
// handler, in the middle of whatever it interrupted (a save of "topten" among it).
void install_signal_handlers() {
    quit_signals_install();
}

void end_if_signalled() {
    const int number = quit_signal_received();
    if (number == 0)
        return;
    std::fprintf(stderr, "caught signal %d\nfrog halt\n", number);
    std::exit(1);
}
