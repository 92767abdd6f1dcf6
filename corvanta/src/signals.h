// The start banner, and SIGINT / SIGTERM: the handler only writes its two lines and raises a flag;
// the frame loop and every wait see the flag and leave through quit_to_menu.
#pragma once

#include <csignal>
#include <cstddef>

// The signal caught, 0 while none has come.
extern volatile sig_atomic_t signal_caught;

void print_banner();
// Installs on_signal for SIGTERM and SIGINT.
void install_signal_handlers();
// Writes "caught signal %d\n" and "yarr, going down with the ship\n" to standard error with
// write(2) and sets signal_caught. Async-signal-safe.
void on_signal(int signal_number);
// The line "caught signal N\n" for a signal number, without library calls; returns its length.
size_t format_signal_line(int signal_number, char* out, size_t size);

// Leaves through quit_to_menu when a signal has come; called by the frame loop and the waits.
void leave_if_signalled();
