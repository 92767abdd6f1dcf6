#include "framework/pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/load_gate.h"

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

SDL_Surface* load_bmp_or_exit(const char* path) {
    // FIX(loads-checked): guards against a FIFO or a huge file at the path holding the load, and
    // the answer to SIGTERM, for ever; it ends the program as a picture that does not load does.
    // FIX(loads-gated): guards against a header that claims far more than the file holds: the
    // gate refuses a picture past its bounds, and the cause joins the one line.
    SDL_Surface* picture = load_gated_bmp(path);
    if (picture == nullptr) {
        std::fprintf(stderr, "Error loading %s: %s\n", path, SDL_GetError());
        std::exit(0);
    }
    return picture;
}

void show_bmp(SDL_Surface* target, const char* path, int build_variants) {
    SDL_Surface* picture = load_bmp_or_exit(path);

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
                   const SDL_Rect* target_rect, SDL_Surface* source_mirror) {
    if (blit_mirror_image_part(source_mirror, *source_rect, target, *target_rect))
        return;
    const int width = source_rect->w;
    for (int k = 0; k < width; ++k) {
        MirroredColumn column = mirrored_column(*source_rect, *target_rect, k);
        // A failing column is passed over; the others are still drawn.
        SDL_BlitSurface(source, &column.from, target, &column.to);
    }
}

std::optional<int> blit_mirror_image_part(SDL_Surface* source_mirror, const SDL_Rect& source_rect,
                                          SDL_Surface* target, const SDL_Rect& target_rect) {
    SDL_Rect mirrored;
    if (source_mirror == nullptr || source_rect.w == 0 ||
        !mirror_part(source_mirror->w, source_rect, &mirrored))
        return std::nullopt;
    SDL_Rect destination{target_rect.x, target_rect.y, 0, 0};
    return SDL_BlitSurface(source_mirror, &mirrored, target, &destination);
}

MirroredColumn mirrored_column(const SDL_Rect& source_rect, const SDL_Rect& target_rect, int k) {
    MirroredColumn column;
    column.from.x = static_cast<Sint16>(source_rect.x + k);
    column.from.y = source_rect.y;
    column.from.w = 1;
    column.from.h = source_rect.h;
    column.to.x = static_cast<Sint16>(target_rect.x + source_rect.w - 1 - k);
    column.to.y = target_rect.y;
    column.to.w = 0;
    column.to.h = 0;
    return column;
}

SDL_Surface* make_mirror_image(SDL_Surface* picture) {
    const SDL_PixelFormat* format = picture->format;
    SDL_Surface* mirror =
        SDL_CreateRGBSurface(SDL_SWSURFACE, picture->w, picture->h, format->BitsPerPixel,
                             format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (mirror == nullptr)
        return nullptr;
    // The mirror counts among the game's pictures, as the picture it mirrors does.
    hold_gated_picture(mirror);
    if (format->palette != nullptr && mirror->format->palette != nullptr) {
        SDL_SetColors(mirror, format->palette->colors, 0, format->palette->ncolors);
    }
    if (SDL_LockSurface(picture) != 0) {
        SDL_FreeSurface(mirror);
        return nullptr;
    }
    const int bytes = format->BytesPerPixel;
    for (int y = 0; y < picture->h; ++y) {
        const Uint8* from = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        Uint8* to = static_cast<Uint8*>(mirror->pixels) + y * mirror->pitch;
        for (int x = 0; x < picture->w; ++x)
            std::memcpy(to + (picture->w - 1 - x) * bytes, from + x * bytes, bytes);
    }
    SDL_UnlockSurface(picture);
    if ((picture->flags & SDL_SRCCOLORKEY) != 0)
        SDL_SetColorKey(mirror, SDL_SRCCOLORKEY, format->colorkey);
    if ((picture->flags & SDL_SRCALPHA) != 0)
        SDL_SetAlpha(mirror, SDL_SRCALPHA, format->alpha);
    else
        SDL_SetAlpha(mirror, 0, SDL_ALPHA_OPAQUE);
    return mirror;
}

bool mirror_part(int width, const SDL_Rect& part, SDL_Rect* mirrored) {
    const int x = width - part.x - part.w;
    if (x < INT16_MIN || x > INT16_MAX)
        return false;
    *mirrored = SDL_Rect{static_cast<Sint16>(x), part.y, part.w, part.h};
    return true;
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
