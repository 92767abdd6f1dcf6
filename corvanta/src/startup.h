// The program's course: start-up, the intro screens, play and game over, the closing sequence.
#pragma once

#include <SDL.h>

// The whole program; main returns its result. It normally ends in quit_to_menu.
int game_main();

// Sets the 320 x 240 mode at 24 bits per pixel as `screen`; nullptr when it fails.
SDL_Surface* open_game_screen();

// What start-up loads once SDL runs, in this order: the font, the top ten, then the five world
// files. Ends the program on a missing picture or world file.
void load_game_data();

// The sprite sheet "bmp/fish.bmp" (with its colour key and its mirror image) and the backdrop
// "bmp/agua2.bmp"; a missing picture ends the program with "Error loading %s: %s" and status 0.
void load_sheets();
