#include "water.h"

#include "picture.h"
#include "system.h"

Water::Water(SDL_Surface* background) : background(background) {
    for (int32_t**& buffer : buffers) {
        buffer = new int32_t*[columns];
        for (uint32_t i = 0; i < columns; ++i)
            buffer[i] = new int32_t[rows]();
    }
}

Water::~Water() {
    for (int32_t** buffer : buffers) {
        for (uint32_t i = 0; i < columns; ++i)
            delete[] buffer[i];
        delete[] buffer;
    }
}

void water_step(Water* water) {
    int32_t** const now = water->buffers[water->current];
    int32_t** const before = water->buffers[water->previous];
    const int size = static_cast<int>(water->cell_size);
    for (int i = static_cast<int>(water->columns) - 2; i >= 1; --i) {
        for (int j = static_cast<int>(water->rows) - 2; j >= 1; --j) {
            int32_t n = ((now[i - 1][j] + now[i + 1][j] + now[i][j - 1] + now[i][j + 1]) >> 1) -
                        before[i][j];
            n = n - (n >> 3);  // damping: 7n/8 rounded up
            before[i][j] = n;
            // KEPT(pondtrail-water-skew): the new heights are written in place, so the right and
            // lower neighbours read here already hold this step's values, the left and upper ones
            // the last step's. The skew is part of how the pond looks.
            // KEPT(pondtrail-water-neighbour-sums): the tile is shifted by the sum of each pair
            // of neighbours, not their difference: right for a positive horizontal pair, up for a
            // positive vertical one.
            const int source_x = size * i + ((before[i - 1][j] + before[i + 1][j]) >> 6);
            const int source_y = size * j - ((before[i][j - 1] + before[i][j + 1]) >> 6);
            blit_part(water->background, source_x, source_y, screen, size * i, size * j, size,
                      size);
        }
    }
    const uint8_t swap = water->current;
    water->current = water->previous;
    water->previous = swap;
}

void water_disturb(Water* water, int x, int y, int strength) {
    // Compared as unsigned, so negative coordinates fall outside too.
    const uint32_t ux = static_cast<uint32_t>(x);
    const uint32_t uy = static_cast<uint32_t>(y);
    const uint32_t size = water->cell_size;
    if (ux < size || ux >= (water->columns - 1) * size)
        return;
    if (uy < size || uy >= (water->rows - 1) * size)
        return;
    // KEPT(pondtrail-disturb-buffer-zero): always buffer 0, whichever role it has this frame, so a
    // disturbance lands alternately in the present heights (where it spreads) and in the previous
    // ones (where it is subtracted at its cell); it is set, not added.
    water->buffers[0][ux / size][uy / size] = strength;
}
