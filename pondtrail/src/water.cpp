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
            // The new heights are written in place, so the right and lower neighbours read here
            // already hold this step's values while the left and upper ones still hold the last
            // step's. That skew is part of how the pond looks and is kept on purpose.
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
    // Always buffer 0, whichever role it has this frame: the disturbance lands alternately in the
    // present and in the previous heights, as the pond has always behaved.
    water->buffers[0][ux / size][uy / size] = strength;
}
