// pondtrail: steer over a rippling pond and cut the falling enemies with your trail.
#include "assets.h"
#include "game.h"
#include "system.h"

int main(int, char**) {
    // Without SDL, the screen, the mixer or its pictures the game cannot run: after the one line
    // on standard error it hands back to the console's menu, as at every end.
    if (!init_system() || !load_assets()) {
        quit_to_menu();
        return 1;
    }
    run_game();
    quit_to_menu();
    return 1;  // only when the console's menu program could not be started
}
