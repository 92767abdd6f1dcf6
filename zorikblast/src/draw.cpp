#include "draw.h"

#include "game_clock.h"
#include "platform/surface_copy.h"

SDL_Surface* screen = nullptr;

namespace {
constexpr Uint8 kKeyRed = 255;  // the key colour is magenta
constexpr Uint8 kKeyGreen = 0;
constexpr Uint8 kKeyBlue = 255;
// Backgrounds are drawn from a rectangle of the handheld's wider picture size, clipped to the
// picture.
constexpr Uint16 kBackgroundWidth = 480;
constexpr Uint16 kBackgroundHeight = 272;

void set_magenta_key(SDL_Surface* surface) {
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY | SDL_RLEACCEL,
                    SDL_MapRGB(surface->format, kKeyRed, kKeyGreen, kKeyBlue));
}
}  // namespace

int DrawSprite(SDL_Surface* surface, int x, int y, int w, int h, int sx, int sy) {
    if (surface == nullptr || screen == nullptr)
        return -1;
    set_magenta_key(surface);
    // A sheet in the screen's 16-bit format reaches the screen through the game's own keyed copy,
    // clipped as SDL clips: the pixels of SDL's blit. SDL's blit would encode the sheet into runs
    // (the key's SDL_RLEACCEL) and then walk every run above a cell to draw it; never blitted by
    // SDL, the sheet is never encoded. Anything else is left to SDL's blit.
    if (surface != screen && can_copy_parts(surface, screen) && SDL_LockSurface(screen) == 0) {
        copy_part(surface, sx, sy, screen, x, y, w, h);
        SDL_UnlockSurface(screen);
        return 0;
    }
    return sdl_blit_part(surface, sx, sy, screen, x, y, w, h);
}

void DrawBg(SDL_Surface* surface, int x, int y, int keyed) {
    if (surface == nullptr || screen == nullptr)
        return;
    if (keyed != 0)
        set_magenta_key(surface);
    SDL_Rect source{0, 0, kBackgroundWidth, kBackgroundHeight};
    SDL_Rect target{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(surface, &source, screen, &target);
}

void ClearScreen(Uint32 colour) {
    SDL_FillRect(screen, nullptr, colour);
}

Uint32 screen_black() {
    return SDL_MapRGB(screen->format, 0, 0, 0);
}

void putpixel(SDL_Surface* surface, int x, int y, Uint32 colour) {
    // FIX(zorikblast-pixel-clip): guards against a write outside the surface's memory.
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->w || y >= surface->h)
        return;
    const int bytes = surface->format->BytesPerPixel;
    Uint8* at = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * bytes;
    switch (bytes) {
    case 1: *at = static_cast<Uint8>(colour); break;
    case 2: *reinterpret_cast<Uint16*>(at) = static_cast<Uint16>(colour); break;
    case 3:
        at[0] = static_cast<Uint8>(colour);
        at[1] = static_cast<Uint8>(colour >> 8);
        at[2] = static_cast<Uint8>(colour >> 16);
        break;
    case 4: *reinterpret_cast<Uint32*>(at) = colour; break;
    default: break;
    }
}

void PutPixel(Uint32 colour, int x, int y) {
    // FIX(zorikblast-putpixel-width): guards against 32-bit writes into the 16-bit screen (past
    // the end of its rows): the pixel is stored at the screen's own width, within the screen.
    putpixel(screen, x, y, colour);
}

void Draw_animated_sprite(AnimRecord& anim, SDL_Surface* surface, int x, int y, int size, int sy,
                          int frames, int delay) {
    DrawSprite(surface, x, y, size, size, size * anim.frame, sy);
    anim_step(anim, GetTicks(), frames, delay);
}

void Draw_animated(AnimRecord& anim, SDL_Surface* surface, int x, int y, int w, int h, int sx,
                   int sy, int frames, int delay) {
    DrawSprite(surface, x, y, w, h, sx + w * anim.frame, sy);
    anim_step(anim, GetTicks(), frames, delay);
}
