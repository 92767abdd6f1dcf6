/*
 * Pairs the BMP decoder with a PNG one that captures standard error while it decodes, and loads
 * pictures through the gate with both.
 */
#include "platform/image_gate.h"

#include <SDL_image.h>

#include <string>

#include "platform/caught_stderr.h"

namespace {

SDL_Surface* decode_png(SDL_RWops* copy) {
    SDL_Surface* picture = nullptr;
    const std::string library_says = run_catching_stderr([&] { picture = IMG_LoadPNG_RW(copy); });
    if (picture == nullptr && !library_says.empty()) {
        // Copied before SDL_SetError replaces it; the text goes in through "%s" so a percent sign
        // in it stays plain.
        const std::string error = IMG_GetError();
        const std::string cause = error + " (" + library_says + ")";
        SDL_SetError("%s", cause.c_str());
    }
    return picture;
}

}  // namespace

const PictureDecoders kBmpAndPngDecoders = {kBmpDecoder.bmp, decode_png};

SDL_Surface* load_gated_image(const char* path) {
    return load_gated_picture(path, kBmpAndPngDecoders).picture;
}
