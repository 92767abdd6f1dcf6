// The start banner, and SIGINT and SIGTERM: the handler writes the two lines and records the
// signal; every loop of the game asks once a pass and ends the game from there, so a save under
// way is finished first.
#pragma once

void print_banner();
// Installs the handler for SIGTERM and SIGINT (platform/quit_signals.h), which writes "caught
// signal %d\n" and "frog halt\n" to standard error at the first one. Called before SDL starts, so
// SDL leaves it in place.
void install_signal_handlers();
// When SIGTERM or SIGINT has come (its lines are out): ends with exit status 1, closing nothing
// and starting no menu program. Otherwise nothing.
void end_if_signalled();
