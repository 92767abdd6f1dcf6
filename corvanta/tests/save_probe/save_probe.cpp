// Saves a new table over "topten" in the working directory as the game does at the end of a
// name entry: the table is read, the play (a score above any) goes in, and the table is saved,
// with the game's own signal handlers in place. The tests that kill or signal a save at every
// step (test_kill_during_save.py) run it under strace. Ends with status 3 when SIGINT or SIGTERM
// came while it ran (the save then went on to its end), else 0.
#include <cstring>

#include "game_state.h"
#include "platform/quit_signals.h"
#include "signals.h"
#include "topten.h"

int main() {
    install_signal_handlers();
    load_scores();
    std::memcpy(current_entry.name, "NEWBEST", sizeof "NEWBEST");
    current_entry.kills = 1;
    current_entry.frames = 500;
    score = static_cast<int16_t>(score_table[0].score + 100);
    save_scores();
    return quit_signal_received() != 0 ? 3 : 0;
}
