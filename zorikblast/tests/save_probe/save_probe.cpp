// Stores a new table over "scores.dat" in the working directory with the game's score-table
// routines: the table is restored, a new best row goes first, and the table is stored, with the
// game's own signal handler in place. The tests that kill or signal a store at every step
// (test_kill_during_save.py) run it under strace. Ends with status 3 when SIGINT or SIGTERM came
// while it ran (the store then went on to its end), else 0.
#include <cstring>

#include "platform/quit_signals.h"
#include "score_table.h"

int main() {
    quit_signals_install();  // as start_system does
    RestoreHS();
    for (int k = kWinnerCount - 1; k > 0; --k)
        winners[k] = winners[k - 1];
    winners[0] = Winner{"NEW", highscore + 100, 20, 0};
    StoreHS();
    return quit_signal_received() != 0 ? 3 : 0;
}
