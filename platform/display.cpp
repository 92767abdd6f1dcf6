#include "platform/display.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/event_chain.h"
#include "platform/refresh_pacer.h"
#include "platform/sdl_exit.h"
#include "platform/x11_window_image.h"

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

// The SDL 1.2 compatibility library over SDL 2 calls itself version 1.2.50 and later.
bool on_compat_library() {
    const SDL_version* version = SDL_Linked_Version();
    return version->major == 1 && version->minor == 2 && version->patch >= 50;
}

// How many window pixels one pixel of the screen takes.
double window_scale() {
    if (!on_compat_library())
        return 1.0;
    const char* text = std::getenv("SDL12COMPAT_WINDOW_SCALING");
    if (text == nullptr)
        return 1.0;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    return end != text && std::isfinite(scale) && scale >= 1.0 ? scale : 1.0;
}

// How flips reach the desktop's window: looked at again at the first flip of each screen. A 16-bit
// screen on a 24-bit X11 desktop goes through window_image; every other one through SDL_Flip.
struct FlipWay {
    SDL_Surface* screen = nullptr;
    bool window_image_shows = false;
    X11WindowImage window_image;
};
FlipWay flip_way;

// The flip itself, by the way chosen for this screen.
int show_on_desktop(SDL_Surface* screen) {
    if (screen != flip_way.screen) {
        flip_way.screen = screen;
        flip_way.window_image_shows = flip_way.window_image.start(screen);
    }
    if (!flip_way.window_image_shows)
        return SDL_Flip(screen);
    flip_way.window_image.show();
    return 0;
}

int (*flip_hook)(SDL_Surface* screen) = nullptr;
int (*still_hook)(SDL_Surface* screen) = nullptr;

// A window without a title is hard to find among a desktop's windows: where the game gives no
// caption, the window takes the program's name (as its window class does). A caption of the game's
// own, set before or after, stays.
void name_untitled_window() {
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    if (title == nullptr || title[0] == '\0')
        SDL_WM_SetCaption(program_invocation_short_name, icon);
}

}  // namespace

SDL_Surface* display_set_video_mode(int width, int height, int bpp, Uint32 flags) {
    flip_way.screen = nullptr;  // a new screen, perhaps at the same address
    // A full-screen mode of the handheld's size would switch a desktop monitor to 320x240; the
    // window shows the same picture.
    SDL_Surface* screen =
        SDL_SetVideoMode(width, height, bpp, flags & ~static_cast<Uint32>(SDL_FULLSCREEN));
    if (screen != nullptr) {
        event_chain_join(watch_close);
        name_untitled_window();
    }
    shut_sdl_down_at_exit();
    return screen;
}

int display_flip(SDL_Surface* screen) {
    if (flip_hook != nullptr)
        return flip_hook(screen);
    const int result = show_on_desktop(screen);
    const uint32_t wait = refresh_pacer.wait_after_flip(display_clock.ticks());
    if (wait > 0)
        display_clock.delay(wait);
    return result;
}

int display_show(SDL_Surface* screen) {
    if (flip_hook != nullptr)
        return flip_hook(screen);
    return show_on_desktop(screen);
}

int display_show_still(SDL_Surface* screen) {
    if (still_hook != nullptr)
        return still_hook(screen);
    return show_on_desktop(screen);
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

void display_warp_mouse(Uint16 x, Uint16 y) {
    const double scale = window_scale();
    // The middle of the screen pixel's block of window pixels.
    SDL_WarpMouse(static_cast<Uint16>(std::floor(x * scale + scale / 2)),
                  static_cast<Uint16>(std::floor(y * scale + scale / 2)));
}

void display_set_flip_hook(int (*flip)(SDL_Surface* screen)) {
    flip_hook = flip;
}

void display_set_still_hook(int (*show)(SDL_Surface* screen)) {
    still_hook = show;
}
