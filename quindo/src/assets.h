// Every picture, sample and music track, loaded once at start-up and held for the whole run.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

constexpr int kEnemyCount = 4;

extern SDL_Surface* logo;
extern SDL_Surface* splash;
extern SDL_Surface* player_sprite;               // the player's block and the menu cursor
extern SDL_Surface* enemy_sprites[kEnemyCount];  // e1-e4, also the four menu items
extern SDL_Surface* background;
extern Mix_Chunk* speech_countdown;
extern Mix_Chunk* speech_play;
extern Mix_Chunk* speech_scores;
extern Mix_Chunk* speech_credits;
extern Mix_Chunk* speech_quit;
extern Mix_Chunk* speech_gameover;
extern Mix_Music* music1;  // menu and after a game
extern Mix_Music* music2;  // play

// Loads everything in its order, showing the logo and then the splash, and ends with
// load_scores. Whatever does not load ends the program: one line naming the file, status 1.
void load_assets();

// A picture converted to the screen's format, or the end of the program.
SDL_Surface* load_picture_or_exit(const char* path);
Mix_Chunk* load_sample_or_exit(const char* path);
Mix_Music* load_music_or_exit(const char* path);

// Waits, pumping SDL's events, until `seconds` whole seconds have passed since `since` (ms).
void wait_whole_seconds(int since, int seconds);

// quit_to_menu's release: the blocks, logo and splash (not the background), the mixer, the
// music, the samples and the fonts.
void free_assets_for_quit();

// Plays a spoken sample once on the first free channel; music loops without end.
void play_speech(Mix_Chunk* sample);
void play_music(Mix_Music* music);
