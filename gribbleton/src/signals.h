// The start banner, and SIGINT and SIGTERM: the handler only records the signal (nothing else is
// safe in a handler); every loop of the game asks once a pass and ends the game from there, so a
// save under way is finished first.
#pragma once

void print_banner();
// Installs the recording handler for SIGTERM and SIGINT (platform/quit_signals.h). Called before
// SDL starts, so SDL leaves it in place.
void install_signal_handlers();
// When SIGTERM or SIGINT has come: writes "caught signal %d\n" and "frog halt\n" to standard error
// and ends with exit status 1, closing nothing and starting no menu program. Otherwise nothing.
void end_if_signalled();
