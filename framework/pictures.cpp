#include "framework/pictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

SDL_Color palette_variants[4][256];

namespace {

void build_palette_variants(const SDL_Palette& palette) {
    // A picture with fewer than 256 colours leaves the rest of each variant black instead of
    // reading past its palette.
    const int colours = std::min(palette.ncolors, 256);
    for (int i = 0; i < 256; ++i) {
        SDL_Color c{0, 0, 0, 0};
        if (i < colours) {
            c.r = palette.colors[i].r;
            c.g = palette.colors[i].g;
            c.b = palette.colors[i].b;
        }
        const Uint8 r4 = static_cast<Uint8>(c.r >> 2);
        const Uint8 g4 = static_cast<Uint8>(c.g >> 2);
        const Uint8 b4 = static_cast<Uint8>(c.b >> 2);
        palette_variants[0][i] = SDL_Color{c.r, c.g, c.b, 0};
        palette_variants[1][i] = SDL_Color{c.r, g4, b4, 0};
        palette_variants[2][i] = SDL_Color{r4, c.g, b4, 0};
        palette_variants[3][i] = SDL_Color{r4, g4, c.b, 0};
    }
}

}  // namespace

void show_bmp(SDL_Surface* target, const char* path, int build_variants) {
    SDL_Surface* picture = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    if (picture == nullptr) {
        std::fprintf(stderr, "Error loading %s: %s\n", path, SDL_GetError());
        std::exit(0);
    }

    SDL_Palette* picture_palette = picture->format->palette;
    if (picture_palette != nullptr && target->format->palette != nullptr) {
        if (build_variants)
            build_palette_variants(*picture_palette);
        SDL_SetColors(target, picture_palette->colors, 0, picture_palette->ncolors);
    }

    if (SDL_BlitSurface(picture, nullptr, target, nullptr) < 0)
        std::fprintf(stderr, "BlitSurface error: %s\n", SDL_GetError());
    SDL_UpdateRect(target, 0, 0, 0, 0);
    SDL_FreeSurface(picture);
}

void select_palette(SDL_Surface* target, int16_t variant) {
    if (variant < 0 || variant > 3)
        return;
    SDL_LockSurface(target);
    // Physical palette only: setting the logical one too would make SDL remap every later blit to
    // the tinted colours instead of tinting what is on the screen.
    SDL_SetPalette(target, SDL_PHYSPAL, palette_variants[variant], 0, 256);
    SDL_UnlockSurface(target);
}

void paint_screen(SDL_Surface* surface, int16_t colour) {
    // The colour is widened as the fill takes it: a negative value sign-extends.
    SDL_FillRect(surface, nullptr, static_cast<Uint32>(static_cast<int32_t>(colour)));
    SDL_UpdateRect(surface, 0, 0, 0, 0);
}

void blit_mirrored(SDL_Surface* source, const SDL_Rect* source_rect, SDL_Surface* target,
                   const SDL_Rect* target_rect) {
    const int width = source_rect->w;
    for (int k = 0; k < width; ++k) {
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
        // A failing column is passed over; the others are still drawn.
        SDL_BlitSurface(source, &column, target, &destination);
    }
}

int clip_top(SDL_Rect* target_rect, SDL_Rect* source_rect) {
    if (target_rect->y >= 0)
        return 0;
    const int cut = -target_rect->y;
    source_rect->y = static_cast<Sint16>(source_rect->y + cut);
    target_rect->y = 0;
    if (cut < source_rect->h) {
        source_rect->h = static_cast<Uint16>(source_rect->h - cut);
        return 0;
    }
    return -1;
}
