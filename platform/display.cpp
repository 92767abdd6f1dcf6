#include "platform/display.h"

#include "platform/refresh_pacer.h"

namespace {

// The display's refresh lives as long as the program, as the hardware's would.
Clock display_clock = sdl_clock();
RefreshPacer refresh_pacer;

}  // namespace

SDL_Surface* display_set_video_mode(int width, int height, int bpp, Uint32 flags) {
    // A full-screen mode of the handheld's size would switch a desktop monitor to 320x240; the
    // window shows the same picture.
    return SDL_SetVideoMode(width, height, bpp, flags & ~static_cast<Uint32>(SDL_FULLSCREEN));
}

int display_flip(SDL_Surface* screen) {
    const int result = SDL_Flip(screen);
    const uint32_t wait = refresh_pacer.wait_after_flip(display_clock.ticks());
    if (wait > 0)
        display_clock.delay(wait);
    return result;
}

void display_set_clock(const Clock& clock) {
    display_clock = clock;
    refresh_pacer = RefreshPacer();
}
