// A checksum of what a screen shows, so that a change which alters pixels shows in a benchmark.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/crc32.h"

// CRC-32 of the surface's visible pixels, row by row, without the padding at the end of a row.
uint32_t surface_crc(SDL_Surface* surface);
