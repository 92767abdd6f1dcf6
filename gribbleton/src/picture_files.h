// Loading the game's pictures, and the orderly end when one that every frame draws from is missing.
#pragma once

#include <SDL.h>

// Loads a BMP picture from a read-only stream; nullptr when it cannot be loaded.
SDL_Surface* load_picture(const char* path);
// The same with colour key 185 (transparent).
SDL_Surface* load_keyed_picture(const char* path);

// Keeps a keyed picture in SDL's run-length form, for pictures drawn whole or in large pieces (the
// tiles, the panel): the same pixels at a fraction of the keyed blit's work. Not for a sheet that
// blits cut small pieces from, which the form makes slower. A picture without a key is left alone.
void use_run_lengths(SDL_Surface* picture);

// Writes "Error loading %s: %s\n" with SDL's error text, closes the sample bank and SDL and
// ends the program with exit status 1.
[[noreturn]] void end_for_missing_picture(const char* path);

// load_keyed_picture, ending the program when the picture is missing.
SDL_Surface* load_keyed_picture_or_exit(const char* path);
