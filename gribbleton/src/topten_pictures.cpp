/*
 * Draws an animated backdrop one step per call: the main picture first, then up to two parts of
 * the frame picture over it. The surfaces and the last blit result live in topten_pictures, while
 * topten_frame and topten_cycles hold the position, which the draw call advances itself, so the
 * animation runs as fast as it is called. topten_pictures_init has to come first, since loading
 * and reloading build their paths from the name it sets.
 */
#include "topten_pictures.h"

#include <cstdio>
#include <cstring>

#include "framework/sound_table.h"
#include "picture_files.h"

namespace {

constexpr int16_t kNothing = 5;
constexpr int16_t kTickSlot = 17;

const SDL_Rect kFramesB[5] = {
    {0, 0, 28, 30}, {28, 0, 28, 30}, {57, 0, 28, 30}, {85, 0, 27, 30}, {114, 0, 28, 30}};
const SDL_Rect kFramesA[5] = {
    {0, 65, 28, 53}, {29, 65, 28, 53}, {58, 65, 28, 53}, {87, 65, 28, 53}, {116, 65, 28, 17}};

int16_t blit(SDL_Surface* source, const SDL_Rect& part, SDL_Surface* target, int16_t x, int16_t y) {
    // SDL takes both rectangles by pointer and writes the clipped area into the target one, so
    // copies keep the constant tables unchanged.
    SDL_Rect from = part;
    SDL_Rect to{x, y, 0, 0};
    return static_cast<int16_t>(SDL_BlitSurface(source, &from, target, &to));
}

}  // namespace

TopTenPictures topten_pictures;
int16_t topten_frame = 0;
int16_t topten_cycles = 0;

const int16_t kTopTenSequenceB[20] = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
const int16_t kTopTenSequenceA[20] = {4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 1, 2, 3};

void topten_pictures_init() {
    // Clearing also sets the main picture's destination to 0, 0.
    std::memset(&topten_pictures, 0, sizeof topten_pictures);
    topten_pictures.source = SDL_Rect{0, 0, 320, 239};
    std::snprintf(topten_pictures.name, sizeof topten_pictures.name, "%s", "topten");
    topten_pictures_load();
}

void topten_pictures_load() {
    char path[64];
    std::snprintf(path, sizeof path, "bmp/%s.bmp", topten_pictures.name);
    topten_pictures.main_picture = load_keyed_picture_or_exit(path);
    std::snprintf(path, sizeof path, "bmp/%sd.bmp", topten_pictures.name);
    topten_pictures.frame_picture = load_keyed_picture_or_exit(path);
}

void topten_pictures_free() {
    if (topten_pictures.main_picture != nullptr)
        SDL_FreeSurface(topten_pictures.main_picture);
    if (topten_pictures.frame_picture != nullptr)
        SDL_FreeSurface(topten_pictures.frame_picture);
    topten_pictures.main_picture = nullptr;
    topten_pictures.frame_picture = nullptr;
}

void topten_pictures_reload() {
    topten_pictures_free();
    topten_pictures_load();
}

void topten_pictures_draw(SDL_Surface* target) {
    if (topten_frame > 19) {
        topten_frame = 0;
        ++topten_cycles;
        if (topten_cycles == 20) {  // the tick sounds once every 400 frames
            sound_play(kTickSlot, 0);
            topten_cycles = 0;
        }
    }
    TopTenPictures& p = topten_pictures;
    p.last_result = blit(p.main_picture, p.source, target, p.destination.x, p.destination.y);

    const int16_t b = kTopTenSequenceB[topten_frame];
    // After a lost main picture this blit is skipped, which keeps the -2 in last_result for the
    // checks below.
    if (b < kNothing && p.last_result != -2)
        p.last_result = blit(p.frame_picture, kFramesB[b], target, 174, 15);

    const int16_t a = kTopTenSequenceA[topten_frame];
    if (a < kNothing) {
        if (p.last_result == -2) {
            topten_pictures_reload();
            // The step counts even when the pictures had to be reloaded, so a loss does not hold
            // the animation back.
            ++topten_frame;
            return;
        }
        p.last_result = blit(p.frame_picture, kFramesA[a], target, 149, 95);
    }
    if (p.last_result == -2)
        topten_pictures_reload();
    ++topten_frame;
}
