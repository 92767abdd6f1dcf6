// The start banner, and SIGINT / SIGTERM: the handler writes the two lines and records the
// signal; the frame loop, every wait and the name entry ask once a pass and leave through
// quit_to_menu, so nothing they were doing (a save among it) is cut off.
#pragma once

void print_banner();
// Installs the handler for SIGTERM and SIGINT (platform/quit_signals.h), which writes "caught
// signal %d\n" and "yarr, going down with the ship\n" to standard error at the first one. Called
// before SDL starts, so SDL leaves it in place.
void install_signal_handlers();
// When SIGTERM or SIGINT has come (its lines are out): leaves through quit_to_menu. Otherwise
// nothing.
void leave_if_signalled();
