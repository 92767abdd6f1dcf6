// The animated picture of the name-entry screen: "bmp/topten.bmp" and its frames "bmp/toptend.bmp".
#pragma once

#include <SDL.h>
#include <cstdint>

struct TopTenPictures {
    SDL_Surface* main_picture;
    SDL_Surface* frame_picture;
    int16_t last_result;   // result of the last blit; -2: video memory was lost
    char name[32];         // "topten"
    SDL_Rect destination;  // of the main picture: 0, 0
    SDL_Rect source;       // of the main picture: 0, 0, 320, 239
};

extern TopTenPictures topten_pictures;
extern int16_t topten_frame;
extern int16_t topten_cycles;

// The frames each animation shows at topten_frame 0..19; 5 draws nothing.
extern const int16_t kTopTenSequenceA[20];
extern const int16_t kTopTenSequenceB[20];

void topten_pictures_init();
void topten_pictures_load();
void topten_pictures_free();
void topten_pictures_reload();
void topten_pictures_draw(SDL_Surface* target);
