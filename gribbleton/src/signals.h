// The start banner and the handler that ends the game on SIGINT and SIGTERM.
#pragma once

#include <cstddef>

void print_banner();
// Installs on_signal for SIGTERM and SIGINT.
void install_signal_handlers();
// Writes "caught signal %d\n" and "frog halt\n" to standard error and ends with exit status 1.
// Async-signal-safe: the number is formatted by hand and written with write(2).
void on_signal(int signal_number);
// The line "caught signal N\n" for a signal number, without library calls; returns its length.
size_t format_signal_line(int signal_number, char* out, size_t size);
