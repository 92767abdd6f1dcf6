#include "picture_files.h"

#include <string>

#include "data_failure.h"
#include "game_globals.h"
#include "platform/load_gate.h"

SDL_Surface* load_picture(const char* path) {
    // FIX(gribbleton-loads-checked): guards against a FIFO or a huge file holding the load, and
    // the answer to SIGTERM, for ever: it is a picture that does not load.
    // FIX(gribbleton-loads-gated): guards against a header that claims far more than the file
    // holds: the gate refuses it, the cause in SDL's error.
    return load_gated_bmp(path);
}

SDL_Surface* load_keyed_picture(const char* path) {
    SDL_Surface* picture = load_picture(path);
    if (picture != nullptr)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY, kTransparentColour);
    return picture;
}

void use_run_lengths(SDL_Surface* picture) {
    if (picture != nullptr && (picture->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(picture, SDL_SRCCOLORKEY | SDL_RLEACCEL, picture->format->colorkey);
}

// FIX(gribbleton-missing-picture): guards against drawing from a picture that did not load; every
// picture that frames draw from ends the game here in an orderly way instead.
void end_for_missing_picture(const char* path) {
    end_for_bad_data(std::string("Error loading ") + path + ": " + SDL_GetError());
}

SDL_Surface* load_keyed_picture_or_exit(const char* path) {
    SDL_Surface* picture = load_keyed_picture(path);
    if (picture == nullptr)
        end_for_missing_picture(path);
    return picture;
}
