// The start banner, and SIGINT / SIGTERM: the handler only records the signal (nothing else is
// safe in a handler); the frame loop, every wait and the name entry ask once a pass and leave
// through quit_to_menu, so nothing they were doing (a save among it) is cut off.
#pragma once

void print_banner();
// Installs the recording handler for SIGTERM and SIGINT (platform/quit_signals.h). Called before
// SDL starts, so SDL leaves it in place.
void install_signal_handlers();
// When SIGTERM or SIGINT has come: writes "caught signal %d\n" and "yarr, going down with the
// ship\n" to standard error and leaves through quit_to_menu. Otherwise nothing.
void leave_if_signalled();
