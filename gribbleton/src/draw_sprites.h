// Drawing every frog in play and every live shot or effect over the level, in one to three passes
// when the view crosses the map's wrap; starting the sounds of animations at their first frame and
// tinting the screen by the state of the player's frog.
#pragma once

#include <SDL.h>
#include <cstdint>

extern int16_t current_palette;  // the palette variant frog_draw_all last selected

// A window of map pixels for one pass; its width may be "unbounded" (every x passes its right
// edge).
struct DrawWindow {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};

// One pass of sprites_draw: the window and the screen shift it is drawn with.
struct DrawPass {
    DrawWindow window;
    int32_t dx;
    int32_t dy;
};

struct DrawPassPlan {
    int pass_count;
    DrawPass passes[3];
};

// The passes of sprites_draw for the player's frog at (px, py) on the current map.
DrawPassPlan plan_sprite_passes(int16_t px, int16_t py);

void sprites_draw(SDL_Surface* target);
void frog_draw_all(int32_t dx, int32_t dy, const DrawWindow& window, SDL_Surface* target);
