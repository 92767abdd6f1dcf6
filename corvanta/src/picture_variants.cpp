#include "picture_variants.h"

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
    SDL_Rect mirrored;
    if (source_mirror != nullptr && source_rect->w > 0 &&
        mirror_part(source_mirror->w, *source_rect, &mirrored)) {
        SDL_Rect destination{target_rect->x, target_rect->y, 0, 0};
        return SDL_BlitSurface(source_mirror, &mirrored, target, &destination);
    }
    const int width = source_rect->w;
    int result = 0;
    for (int k = width - 1; k >= 0; --k) {
        SDL_Rect column;
        column.x = static_cast<Sint16>(source_rect->x + k);
        column.y = source_rect->y;
        column.w = 1;
        column.h = source_rect->h;
        SDL_Rect destination;
        destination.x = static_cast<Sint16>(target_rect->x + width - 1 - k);
        destination.y = target_rect->y;
        destination.w = 0;
        destination.h = 0;
        result = SDL_BlitSurface(source, &column, target, &destination);
        if (result != 0)
            break;
    }
    return result;
}

int point_inside(int16_t x, int16_t y, const CornerRect& rect) {
    return point_in_rect(x, y, rect);
}
