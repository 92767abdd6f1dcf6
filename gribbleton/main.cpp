#include "startup.h"

// The frog war game: everything happens in game_main, which normally ends by replacing the
// process with the console's menu program.
int main(int, char**) {
    return game_main();
}
