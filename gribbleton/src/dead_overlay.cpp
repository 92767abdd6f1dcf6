/*
 * Blinks a picture over the screen while the player's frog is dead. Loading stores the path as
 * well as the surface, so a lost surface can be loaded again without its name. Drawing advances
 * the blink counter, so the timing follows draw calls, not the clock.
 */
#include "dead_overlay.h"

#include <cstdio>

#include "frogs.h"
#include "game_globals.h"
#include "picture_files.h"
#include "sprite_types.h"

namespace {
SDL_Rect overlay_source;
SDL_Rect overlay_place;
}  // namespace

SDL_Surface* dead_overlay_picture = nullptr;
char dead_overlay_path[34] = "";
int16_t dead_overlay_period = 90;
int32_t dead_overlay_counter = 0;

void dead_overlay_init() {
    overlay_source = SDL_Rect{0, 0, 114, 128};
    overlay_place = SDL_Rect{103, 50, 0, 0};
    dead_overlay_period = 90;
    dead_overlay_load("tesk");
}

void dead_overlay_load(const char* name) {
    dead_overlay_free();
    // The buffer has room for a name of 25 characters; snprintf cuts a longer path short.
    std::snprintf(dead_overlay_path, sizeof dead_overlay_path, "bmp/%s.bmp", name);
    dead_overlay_picture = load_keyed_picture_or_exit(dead_overlay_path);
}

void dead_overlay_free() {
    if (dead_overlay_picture != nullptr)
        SDL_FreeSurface(dead_overlay_picture);
    dead_overlay_picture = nullptr;
}

void dead_overlay_reload() {
    dead_overlay_free();
    dead_overlay_picture = load_keyed_picture_or_exit(dead_overlay_path);
}

void dead_overlay_draw(SDL_Surface* target) {
    if (frog_table[player_frog].state != kStateDead)
        return;
    // Hidden for 90 drawn frames, shown for 91.
    // KEPT(gribbleton-overlay-counter-carries): the counter is not reset when the frog lives again;
    // at its next death the blinking goes on from where it stopped.
    ++dead_overlay_counter;
    if (dead_overlay_counter <= dead_overlay_period)
        return;
    // SDL writes the clipped rectangle back into the place it is given, so the blit gets copies.
    SDL_Rect source = overlay_source;
    SDL_Rect place = overlay_place;
    if (SDL_BlitSurface(dead_overlay_picture, &source, target, &place) == -2)
        dead_overlay_reload();
    // With a period of 90, call 181 still draws, then restarts the cycle.
    if (dead_overlay_counter > 2 * dead_overlay_period)
        dead_overlay_counter = 0;
}
