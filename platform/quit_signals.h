// SIGINT and SIGTERM as a request to end the game. The handler records the signal and, for a game
// that answers a signal with lines on standard error, writes them (with write(2): printf is not
// safe in a handler); the game asks once a frame and ends through its own way out, with its score
// file saved or left as it was, never cut in the middle.
#pragma once

// Installs the handler for SIGINT and SIGTERM. Called before SDL starts, so SDL leaves it in
// place (SDL sets its own, which turns the signals into a quit event, only where none is set).
// With `farewell` (a line ending in "\n" that lives for the whole run), the first signal writes
// "caught signal N\n" and then `farewell` to standard error, once, before the game can see it.
// A second signal of either kind (a SIGTERM after a SIGINT too) ends the program at once, as by
// default, once the first one's lines are out: a game that does not get to its next frame can
// still be stopped.
void quit_signals_install(const char* farewell = nullptr);

// The number of the first SIGINT or SIGTERM received since the handler was installed, 0 before.
// When it is not 0, the lines of the signal are out.
int quit_signal_received();
