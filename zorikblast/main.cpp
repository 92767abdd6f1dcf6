#include "startup.h"

// The formation shooter: everything happens in game_main, which ends by replacing the process
// with the console's menu program.
int main(int, char**) {
    return game_main();
}
