#include "platform/quit_signals.h"

#include <signal.h>

#include <csignal>

namespace {

volatile std::sig_atomic_t first_quit_signal = 0;

extern "C" void on_quit_signal(int number) {
    if (first_quit_signal == 0)
        first_quit_signal = number;
}

}  // namespace

void quit_signals_install() {
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART: a signal during a save or a wait does not break the call off.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int quit_signal_received() {
    return first_quit_signal;
}
