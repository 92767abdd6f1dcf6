/*
 * Runs one CRC through the rows in order, holding the surface's lock while its pixels are read.
 */
#include "bench/runner/screen_crc.h"

#include <cstddef>

uint32_t surface_crc(SDL_Surface* surface) {
    // A failed lock gives 0, as does a surface without rows.
    if (SDL_LockSurface(surface) != 0)
        return 0;
    const std::size_t row_bytes =
        static_cast<std::size_t>(surface->w) * surface->format->BytesPerPixel;
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels);
    uint32_t crc = 0;
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        crc = crc32_update(crc, row, row_bytes);
    SDL_UnlockSurface(surface);
    return crc;
}
