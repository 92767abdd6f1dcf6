#include "bench/runner/handheld_flip.h"

#include <dlfcn.h>

namespace {

constexpr int kDisplayBits = 16;
constexpr Uint32 kDoubleBufferedHardware = SDL_HWSURFACE | SDL_DOUBLEBUF;

// What the game last asked SDL_SetVideoMode for.
FlipWay flip_way = FlipWay::convert;

// A 16-bit 565 display of the screen's size, made afresh when the screen's size changes.
SDL_Surface* display_16 = nullptr;

SDL_Surface* display_for(SDL_Surface* screen) {
    if (display_16 != nullptr && (display_16->w != screen->w || display_16->h != screen->h)) {
        SDL_FreeSurface(display_16);
        display_16 = nullptr;
    }
    if (display_16 == nullptr) {
        constexpr Uint32 kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F;
        display_16 =
            SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 16, kRed, kGreen, kBlue, 0);
    }
    return display_16;
}

}  // namespace

const char kFlipFunction[] = "bench_flip_to_16_bits";

extern "C" {

// SDL's SDL_SetVideoMode, with the screen asked for noted. (SDL's dummy driver gives every mode
// a software surface: what the game asked for is what the handheld would give it.)
SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    using SetVideoMode = SDL_Surface* (*)(int, int, int, Uint32);
    static const auto sdl_set_video_mode =
        reinterpret_cast<SetVideoMode>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    if (sdl_set_video_mode == nullptr)
        return nullptr;
    if (bpp != kDisplayBits)
        flip_way = FlipWay::convert;
    else if ((flags & kDoubleBufferedHardware) == kDoubleBufferedHardware)
        flip_way = FlipWay::no_copy;
    else
        flip_way = FlipWay::copy;
    return sdl_set_video_mode(width, height, bpp, flags);
}

// handheld_flip, named for callgrind (kFlipFunction): all of its work is counted apart.
__attribute__((noinline)) void bench_flip_to_16_bits(SDL_Surface* screen) {
    if (flip_way == FlipWay::no_copy) {
        SDL_UpdateRect(screen, 0, 0, 0, 0);
        return;
    }
    SDL_Surface* display = display_for(screen);
    if (display != nullptr)
        SDL_BlitSurface(screen, nullptr, display, nullptr);
}

}  // extern "C"

FlipWay handheld_flip_way() {
    return flip_way;
}

const char* flip_way_name(FlipWay way) {
    switch (way) {
    case FlipWay::no_copy: return "no copy";
    case FlipWay::copy: return "copy";
    case FlipWay::convert: return "convert";
    }
    return "";
}

void prepare_handheld_flip(SDL_Surface* screen) {
    if (flip_way == FlipWay::no_copy)
        return;
    SDL_Surface* display = display_for(screen);
    if (display != nullptr)
        SDL_BlitSurface(screen, nullptr, display, nullptr);
}

void handheld_flip(SDL_Surface* screen) {
    bench_flip_to_16_bits(screen);
}
