// The picture that blinks over the play area while the player's frog is dead.
#pragma once

#include <SDL.h>
#include <cstdint>

extern SDL_Surface* dead_overlay_picture;
extern char dead_overlay_path[34];
extern int16_t dead_overlay_period;
extern int32_t dead_overlay_counter;

void dead_overlay_init();
void dead_overlay_load(const char* name);
void dead_overlay_free();
void dead_overlay_reload();
void dead_overlay_draw(SDL_Surface* target);
