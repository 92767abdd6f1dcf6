// The load gate (load_gate.h) for the games that load PNG pictures as well as BMP ones, as
// SDL_image's IMG_Load does: in a library of its own (platform_image), so that only those games
// link SDL_image.
#pragma once

#include <SDL.h>

#include "platform/load_gate.h"

// SDL's own BMP loader and SDL_image's PNG loader. What libpng prints on standard error about a
// damaged file joins SDL's error, so the game's one line carries it.
extern const PictureDecoders kBmpAndPngDecoders;

// The BMP or PNG picture at `path`, taken by the file's signature (any other format is refused),
// or null with the cause in SDL's error.
SDL_Surface* load_gated_image(const char* path);
