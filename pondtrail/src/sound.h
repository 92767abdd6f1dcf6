// Samples and music through SDL_mixer.
#pragma once

#include <SDL_mixer.h>

// Null when the file cannot be loaded; playing null plays nothing.
Mix_Chunk* load_sound(const char* path);
// Plays on the first free channel, repeated `loops` more times.
void play_sound(Mix_Chunk* sample, int loops);
Mix_Music* load_music(const char* path);
// -1 repeats the music without end.
void play_music(Mix_Music* music, int loops);

// Not used by the game.
void free_sound(Mix_Chunk* sample);
void pause_music();
void halt_music();
void free_music(Mix_Music* music);
