/*
 * Holds the world's tables and their counts as globals, releases them, and answers lookups of a
 * sprite's frame and size. Pointers and counts are cleared along with the memory, so a second
 * release does nothing and the readers, which refuse a count while their table exists, can run
 * again. The lookups index sprite_defs unchecked, so they need loaded definitions and a valid
 * sprite number.
 */
#include "world.h"

#include <cstdlib>

int16_t world_width = 0;
int16_t world_height = 0;
int16_t reset_period = 0;
int16_t scroll_step = 0;

int16_t current_count = 0;
int16_t sprite_def_count = 0;
int16_t fish_count = 0;
int16_t predator_count = 0;
int16_t island_count = 0;

Current* current_table = nullptr;
SpriteDef* sprite_defs = nullptr;
Fish* fish_table = nullptr;
Predator* predator_table = nullptr;
Island* island_table = nullptr;

void free_sprite_defs() {
    if (sprite_defs != nullptr) {
        // The table has sprite_def_count + 1 records, hence <=: a count of 23 frees 24 arrays. A
        // record no line filled holds null, which free ignores.
        for (int i = 0; i <= sprite_def_count; ++i)
            std::free(sprite_defs[i].frame_rects);
    }
    std::free(sprite_defs);
    sprite_defs = nullptr;
    sprite_def_count = 0;
}

void free_world() {
    free_sprite_defs();
    std::free(current_table);
    std::free(fish_table);
    std::free(predator_table);
    std::free(island_table);
    current_table = nullptr;
    fish_table = nullptr;
    predator_table = nullptr;
    island_table = nullptr;
    world_width = world_height = reset_period = scroll_step = 0;
    current_count = fish_count = predator_count = island_count = 0;
}

const SDL_Rect& sprite_frame(int16_t sprite, int16_t frame) {
    const SpriteDef& def = sprite_defs[sprite];
    // FIX(corvanta-frame-past-frames): guards against drawing a frame index that the newly
    // chosen sprite does not have.
    if (frame < 0 || frame >= def.frame_count)
        return def.frame_rects[0];
    return def.frame_rects[frame];
}

uint16_t sprite_width(int16_t sprite) {
    return sprite_defs[sprite].frame_rects[0].w;
}

uint16_t sprite_height(int16_t sprite) {
    return sprite_defs[sprite].frame_rects[0].h;
}
