#include "platform/display.h"

#include "platform/event_chain.h"
#include "platform/refresh_pacer.h"

namespace {

// The display's refresh and its window live as long as the program, as the hardware's would.
Clock display_clock = sdl_clock();
RefreshPacer refresh_pacer;
bool close_requested = false;

// Lets every event through: the quit event also reaches the game's queue.
int watch_close(const SDL_Event* event) {
    if (event->type == SDL_QUIT)
        close_requested = true;
    return 1;
}

}  // namespace

SDL_Surface* display_set_video_mode(int width, int height, int bpp, Uint32 flags) {
    // A full-screen mode of the handheld's size would switch a desktop monitor to 320x240; the
    // window shows the same picture.
    SDL_Surface* screen =
        SDL_SetVideoMode(width, height, bpp, flags & ~static_cast<Uint32>(SDL_FULLSCREEN));
    if (screen != nullptr)
        event_chain_join(watch_close);
    return screen;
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

bool display_close_requested() {
    return close_requested;
}

void display_stop_close_watch() {
    event_chain_leave(watch_close);
    close_requested = false;
}
