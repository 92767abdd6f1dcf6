// SIGINT and SIGTERM as a request to end the game. The handler only records the signal (nothing
// else is safe in a handler); the game asks once a frame and ends through its own way out, with
// its score file saved or left as it was, never cut in the middle.
#pragma once

// Installs the handler for SIGINT and SIGTERM. Called before SDL starts, so SDL leaves it in
// place (SDL sets its own, which turns the signals into a quit event, only where none is set).
// A second signal of a kind already received ends the program at once, as by default: a game
// that does not get to its next frame can still be stopped.
void quit_signals_install();

// The number of the first SIGINT or SIGTERM received since the handler was installed, 0 before.
int quit_signal_received();
