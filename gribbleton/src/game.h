// The program's course: start-up, the frame loop and the end sequence into the console's menu.
#pragma once

#include <SDL.h>
#include <cstdint>

// The whole program; main returns its result (when the console's menu program cannot be started).
int game_main();

// Sets the 320 x 240 mode with 8 bits per pixel as `screen`. The palette is kept in hardware
// form so that tinting changes only the displayed colours. nullptr when it fails.
SDL_Surface* open_game_screen();

// What start-up loads after the second picture, in this order: the frog table, the font and
// message log, the sprite set, the level, the panel, the dead-frog overlay and the top-ten
// pictures.
void load_play_state();

// Frames until level 8 is won or the player quits. `wait` sleeps the milliseconds that
// frame_pace asks for.
void run_frame_loop(void (*wait)(uint32_t milliseconds));
void sleep_milliseconds(uint32_t milliseconds);

// Frames of the name entry until the entry is saved.
void run_name_entry(void (*wait)(uint32_t milliseconds));

// The end: name entry for a winner, the table and the closing picture, then the console's menu.
// Returns what main returns when the menu cannot be started.
int run_end_sequence();
// Closes the sample bank and SDL and starts the console's menu; 0 when that fails.
int close_and_start_menu();
