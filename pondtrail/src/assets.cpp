#include "assets.h"

#include <SDL_image.h>

#include <cstdio>
#include <initializer_list>

#include "high_scores.h"
#include "picture.h"
#include "sound.h"

SDL_Surface* splash_pic = nullptr;
SDL_Surface* back_pic = nullptr;
SDL_Surface* title_pic = nullptr;
SDL_Surface* player_pic = nullptr;
SDL_Surface* trail_pic = nullptr;
SDL_Surface* enemy_pic = nullptr;
SDL_Surface* button_up_pic = nullptr;
SDL_Surface* button_down_pic = nullptr;
SDL_Surface* enemy_death_pic[kDeathPictureCount] = {};
SDL_Surface* player_death_pic[kDeathPictureCount] = {};
BitmapFont* font1 = nullptr;
BitmapFont* font2 = nullptr;
Mix_Chunk* plop_sound[kPlopSoundCount] = {};
Mix_Music* music = nullptr;
PictureSizes picture_sizes;

namespace {

// A picture whose size or pixels the game reads: without it the game cannot go on.
// FIX(pondtrail-required-pictures): guards against measuring or drawing from a missing picture.
bool load_required(SDL_Surface*& picture, const char* path) {
    picture = load_image(path);
    if (picture != nullptr)
        return true;
    std::fprintf(stderr, "pondtrail: cannot load %s: %s\n", path, IMG_GetError());
    return false;
}

// A file the game can do without (a picture only drawn, a sound only played): it goes on
// without it, and says so.
// FIX(pondtrail-optional-files-named): guards against a damaged or missing file that the game
// leaves out without a word.
template <typename Loaded>
Loaded* load_optional(Loaded* (*load)(const char*), const char* path) {
    Loaded* loaded = load(path);
    if (loaded == nullptr)
        std::fprintf(stderr, "pondtrail: cannot load %s: %s; going on without it\n", path,
                     SDL_GetError());
    return loaded;
}

PictureSize size_of(const SDL_Surface* picture) {
    return PictureSize{picture_width(picture), picture_height(picture)};
}

}  // namespace

void measure_pictures() {
    picture_sizes.player = size_of(player_pic);
    picture_sizes.trail = size_of(trail_pic);
    picture_sizes.enemy = size_of(enemy_pic);
    picture_sizes.button_height = picture_height(button_up_pic);
}

bool load_assets() {
    splash_pic = load_optional(load_image, "data/splash.png");
    if (!load_required(back_pic, "data/back.png"))
        return false;
    if (!load_required(title_pic, "data/title.png"))
        return false;
    if (!load_required(player_pic, "data/player.png"))
        return false;
    if (!load_required(trail_pic, "data/trail.png"))
        return false;
    if (!load_required(enemy_pic, "data/enemy.png"))
        return false;
    if (!load_required(button_up_pic, "data/button_up.png"))
        return false;
    button_down_pic = load_optional(load_image, "data/button_down.png");
    char path[64];
    for (int i = 0; i < kDeathPictureCount; ++i) {
        std::snprintf(path, sizeof path, "data/enemy_death_%d.png", i);
        enemy_death_pic[i] = load_optional(load_image, path);
    }
    for (int i = 0; i < kDeathPictureCount; ++i) {
        std::snprintf(path, sizeof path, "data/player_death_%d.png", i);
        player_death_pic[i] = load_optional(load_image, path);
    }
    if (!load_required(font1, "data/font1.png"))
        return false;
    if (!load_required(font2, "data/font2.png"))
        return false;
    plop_sound[0] = load_optional(load_sound, "data/plop1.wav");
    plop_sound[1] = load_optional(load_sound, "data/plop2.wav");
    music = load_optional(load_music, "data/music.ogg");
    measure_pictures();
    // The pictures drawn whole with their black left out: SDL copies only their drawn runs.
    // Never the fonts, whose glyphs are cut out of a strip (that would make SDL walk the runs).
    for (SDL_Surface* picture :
         {title_pic, player_pic, trail_pic, enemy_pic, button_up_pic, button_down_pic})
        use_run_lengths(picture);
    for (int i = 0; i < kDeathPictureCount; ++i) {
        use_run_lengths(enemy_death_pic[i]);
        use_run_lengths(player_death_pic[i]);
    }
    load_scores();
    return true;
}
