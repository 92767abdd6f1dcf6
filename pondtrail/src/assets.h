// Every picture, sample and the music, loaded once at start-up and held for the whole run.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

#include "bitmap_font.h"

constexpr int kDeathPictureCount = 5;
constexpr int kPlopSoundCount = 2;

extern SDL_Surface* splash_pic;
extern SDL_Surface* back_pic;
extern SDL_Surface* title_pic;
extern SDL_Surface* player_pic;
extern SDL_Surface* trail_pic;
extern SDL_Surface* enemy_pic;
extern SDL_Surface* button_up_pic;
extern SDL_Surface* button_down_pic;
extern SDL_Surface* enemy_death_pic[kDeathPictureCount];
extern SDL_Surface* player_death_pic[kDeathPictureCount];
extern BitmapFont* font1;  // normal text
extern BitmapFont* font2;  // highlighted text
extern Mix_Chunk* plop_sound[kPlopSoundCount];
extern Mix_Music* music;

// A picture's width and height, as the game's logic measures with them.
struct PictureSize {
    int32_t w = 0;
    int32_t h = 0;
};

// The picture sizes that the game's logic measures with: the collision boxes, edges and start of
// the player, a drawn trail point and an enemy, the enemies' spawn range, and the spacing of the
// menus' buttons. measure_pictures takes them from the loaded pictures; the logic reads only
// these, never a picture, so it runs (and is tested) without a screen.
struct PictureSizes {
    PictureSize player;         // player_pic
    PictureSize trail;          // trail_pic
    PictureSize enemy;          // enemy_pic
    int32_t button_height = 0;  // button_up_pic
};
extern PictureSizes picture_sizes;

// Takes picture_sizes from the pictures loaded now (0 for a missing one).
void measure_pictures();

// Loads everything in its fixed order, measures the pictures, then loads the score table. The
// pictures whose size or pixels the game reads (background, title, player, trail, enemy, button_up
// and both fonts) must load: for a missing one it writes one line to standard error and returns
// false. The other pictures, the samples and the music are drawn or played only if they loaded;
// for each that does not, one line on standard error names it and the game goes on.
bool load_assets();
