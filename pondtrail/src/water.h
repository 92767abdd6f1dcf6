// The pond: a grid of wave heights over the background picture, drawn as refracted tiles.
#pragma once

#include <SDL.h>

#include <cstdint>

struct Water {
    SDL_Surface* background;  // drawn refracted; not owned
    uint32_t cell_size = 5;   // pixels per cell side
    uint32_t columns = 64;
    uint32_t rows = 48;
    uint8_t current = 0;   // buffer holding the present heights
    uint8_t previous = 1;  // buffer holding the heights one step earlier; receives the new ones
    // buffers[b][column][row]; the outer ring of cells stays 0 for ever.
    int32_t** buffers[2];

    explicit Water(SDL_Surface* background);
    ~Water();
    Water(const Water&) = delete;
    Water& operator=(const Water&) = delete;
};

// One step of the wave rule over the interior cells, drawing each cell's refracted tile onto the
// screen as it goes; then the buffers swap roles.
void water_step(Water* water);
// Sets the height of the cell under (x, y) in buffer 0 to `strength`. Positions within one cell
// of the screen's edge, and negative ones, are refused.
void water_disturb(Water* water, int x, int y, int strength);
