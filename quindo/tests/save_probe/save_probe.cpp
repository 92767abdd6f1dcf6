// Saves a new table over "quindo/scores.dat" in the working directory as the game does at the end
// of a name entry: the table is read, the new name with more seconds than any goes in, the table
// is sorted and saved, with the game's own signal handler in place. The tests that kill or signal
// a save at every step (test_kill_during_save.py) run it under strace. Ends with status 3 when
// SIGINT or SIGTERM came while it ran (the save then went on to its end), else 0.
#include <cstring>

#include "platform/quit_signals.h"
#include "score_file.h"
#include "scores.h"

int main() {
    quit_signals_install();  // as start_system does
    load_scores();
    NameEntry entry = begin_name_entry();
    std::memcpy(entry.name, "NEWBEST         ", kNameLength + 1);
    finish_name_entry(entry, scores[0].seconds + 100);
    return quit_signal_received() != 0 ? 3 : 0;
}
