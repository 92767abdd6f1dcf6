/*
 * Paints the world as flat rectangles from back to front: sea, active predators, living fish,
 * islands, the player and last the HUD, so a later layer covers an earlier one. The map itself
 * only reads the world tables, but the closing draw_hud call can still change the player's state.
 */
#include "minimap.h"

#include <SDL_gfxPrimitives.h>

#include "game_state.h"
#include "hud.h"
#include "world.h"

namespace {

// World coordinates divided by 4, rounded toward 0.
constexpr int kScale = 4;

void dot(SDL_Surface* screen, int x, int y, int far_x, int far_y, uint32_t colour) {
    boxColor(screen, static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Sint16>(far_x),
             static_cast<Sint16>(far_y), colour);
}

}  // namespace

void draw_minimap(SDL_Surface* screen, SoundCues& sounds) {
    dot(screen, 0, 0, kScreenWidth, kScreenHeight, kMapSea);
    for (int k = 0; k < active_predators; ++k) {
        const int x = predator_table[k].x / kScale;
        const int y = predator_table[k].y / kScale;
        dot(screen, x, y, x + 8, y + 4, kMapPredator);
    }
    // Starts at 1 because entry 0 is the player's fish, which gets its own colour after the
    // islands.
    for (int j = 1; j < fish_count; ++j) {
        const Fish& fish = fish_table[j];
        if (fish.state < 0)
            continue;
        const int x = fish.x / kScale;
        const int y = fish.y / kScale;
        dot(screen, x, y, x + 2, y + 2, fish.state > 0 ? kMapSavedFish : kMapFreeFish);
    }
    for (int i = 0; i < island_count; ++i) {
        const Island& island = island_table[i];
        const int x = island.x / kScale;
        const int y = island.y / kScale;
        // boxColor includes both corners, so a sprite 64 pixels wide covers 17 map columns, x to x
        // + 16.
        dot(screen, x, y, x + sprite_width(island.sprite) / kScale,
            y + sprite_height(island.sprite) / kScale, kMapIsland);
    }
    // KEPT(corvanta-dead-player-on-minimap): the player keeps its dot whatever its state.
    const int x = player().x / kScale;
    const int y = player().y / kScale;
    dot(screen, x, y, x + 3, y + 3, kMapPlayer);
    draw_hud(screen, sounds);
}
