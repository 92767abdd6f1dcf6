/*
 * Adapts the framework's picture routines to this game's colour key and mirrored sprites.
 * blit_flipped tries the ready-made mirror image first and copies single columns only when that
 * gives no result.
 */
#include "picture_variants.h"

#include <optional>

#include "framework/pictures.h"

void set_game_colour_key(SDL_Surface* picture) {
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY,
                    SDL_MapRGB(picture->format, kKeyRed, kKeyGreen, kKeyBlue));
}

void show_picture(SDL_Surface* target, const char* path) {
    show_bmp(target, path, 0);
}

int blit_flipped(SDL_Surface* source, const SDL_Rect* source_rect, SDL_Surface* target,
                 const SDL_Rect* target_rect, SDL_Surface* source_mirror) {
    // A result that is present ends the call even when it holds a failure code; only an empty one
    // reaches the loop.
    if (const std::optional<int> result =
            blit_mirror_image_part(source_mirror, *source_rect, target, *target_rect))
        return *result;
    int result = 0;
    for (int k = source_rect->w - 1; k >= 0; --k) {
        MirroredColumn column = mirrored_column(*source_rect, *target_rect, k);
        result = SDL_BlitSurface(source, &column.from, target, &column.to);
        if (result != 0)
            break;
    }
    return result;
}

int point_inside(int16_t x, int16_t y, const CornerRect& rect) {
    return point_in_rect(x, y, rect);
}
