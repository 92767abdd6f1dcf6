// The program's course from start-up to the console's menu: the start-up screens, the frame loop
// and the end sequence.
#pragma once

#include <SDL.h>

// The whole program; main returns its result (when the console's menu program cannot be started).
int game_main();

// Sets the 320 x 240 mode with 8 bits per pixel as `screen`. The palette is kept in hardware
// form so that tinting changes only the displayed colours. nullptr when it fails.
SDL_Surface* open_game_screen();

// What start-up loads after the second picture, in this order: the frog table, the font and
// message log, the sprite set, the level, the panel, the dead-frog overlay and the top-ten
// pictures.
void load_play_state();
