// A checksum of what a screen shows, so that a change which alters pixels shows in a benchmark.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

// CRC-32 (the polynomial of zip and PNG) of `size` bytes, continuing from `crc` (0 to start).
uint32_t crc32_update(uint32_t crc, const uint8_t* data, std::size_t size);

// CRC-32 of the surface's visible pixels, row by row, without the padding at the end of a row.
uint32_t surface_crc(SDL_Surface* surface);
