// quindo: keep your block away from four bouncing blocks and from the border of the field.
#include <SDL.h>

#include "menu.h"
#include "system.h"

int main(int, char**) {
    if (!start_system())
        return 1;
    run_game();
    quit_to_menu();
    // Here only when the console's menu program could not start.
    return 1;
}
