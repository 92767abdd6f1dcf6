#include "startup.h"

// The fish rescue game: everything happens in game_main, which ends by replacing the process with
// the console's menu program (or with an exit status on a start-up failure).
int main(int, char**) {
    return game_main();
}
