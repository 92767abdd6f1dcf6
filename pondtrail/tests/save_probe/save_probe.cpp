// Saves a new table over "scores.dat" in the working directory as the game does after a name
// entry: the table is read, a new best entry goes in first place (the others move down a place),
// and the table is saved. The test that kills a save at every step (test_kill_during_save.py)
// runs it under strace.
#include <cstring>

#include "high_scores.h"

int main() {
    load_scores();
    for (int k = kScoreCount - 1; k > 0; --k)
        high_scores[k] = high_scores[k - 1];
    std::memset(high_scores[0].name, 0, sizeof high_scores[0].name);
    std::strcpy(high_scores[0].name, "NEWBEST");
    high_scores[0].score = high_scores[1].score + 100;
    save_scores();
    return 0;
}
