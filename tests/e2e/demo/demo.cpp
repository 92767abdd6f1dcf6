// A tiny program for the end-to-end harness's own tests: a game in miniature that uses the
// platform layer as the games do.
//
// Screen: the background colour read from "background.txt" (three numbers, red green blue),
// the top left quarter red, a strip at the bottom in the colour of the last pad button pressed
// (red = 10 * button, green = 255 - 10 * button, blue = 100), and a row of 19 white squares
// (8x8 at x = 4 + 16 * button, y = 180) for the buttons that pad_button_held reports down.
//
// "events.log" gets one line per event: "down N", "up N", "key NAME", "keyup NAME". START ends
// the program: "events.log" is closed and the console's menu program started; when that fails,
// a line goes to standard error and the exit status is 3. The window's close button ends it the
// same way, after a line "close", as a game wires display_close_requested to its own exit.
//
// The first argument, if any, is the screen's bits per pixel (32 without one). An 8-bit screen
// has a palette of 6 x 6 x 6 colours (levels 0, 51, ..., 255) and is shown tinted red while X is
// held, as gribbleton tints its play screen: green and blue at a quarter, in the displayed
// (physical) palette only, so drawing keeps mapping colours through the logical one.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/console_menu.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "platform/pad_standin.h"

namespace {

constexpr int menu_failed_status = 3;

struct Colour {
    int r, g, b;
};

bool read_background(Colour& colour) {
    FILE* file = std::fopen("background.txt", "r");
    if (file == nullptr)
        return false;
    const bool ok = std::fscanf(file, "%d %d %d", &colour.r, &colour.g, &colour.b) == 3;
    std::fclose(file);
    return ok;
}

void fill(SDL_Surface* screen, int x, int y, int w, int h, Colour colour) {
    SDL_Rect rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_FillRect(screen, &rect,
                 SDL_MapRGB(screen->format, static_cast<Uint8>(colour.r),
                            static_cast<Uint8>(colour.g), static_cast<Uint8>(colour.b)));
}

// The 6 x 6 x 6 colour cube, plain or tinted red; the entries after it stay black.
void set_cube_palette(SDL_Surface* screen, bool tinted, int which) {
    constexpr int levels = 6;
    constexpr int step = 51;
    SDL_Color colours[256] = {};
    for (int i = 0; i < levels * levels * levels; ++i) {
        const int r = i / (levels * levels) * step;
        const int g = i / levels % levels * step;
        const int b = i % levels * step;
        colours[i].r = static_cast<Uint8>(r);
        colours[i].g = static_cast<Uint8>(tinted ? g >> 2 : g);
        colours[i].b = static_cast<Uint8>(tinted ? b >> 2 : b);
    }
    SDL_SetPalette(screen, which, colours, 0, 256);
}

Colour button_colour(int button) {
    return {10 * button, 255 - 10 * button, 100};
}

void draw(SDL_Surface* screen, Colour background, int last_button) {
    fill(screen, 0, 0, 320, 240, background);
    fill(screen, 0, 0, 160, 120, {255, 0, 0});
    if (last_button >= 0)
        fill(screen, 0, 200, 320, 40, button_colour(last_button));
    for (int button = 0; button < kPadButtonCount; ++button) {
        if (pad_button_held(button))
            fill(screen, 4 + 16 * button, 180, 8, 8, {255, 255, 255});
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int bpp = argc > 1 ? std::atoi(argv[1]) : 32;
    Colour background{};
    if (!read_background(background)) {
        std::fprintf(stderr, "demo: cannot read background.txt\n");
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "demo: SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    // Asked for full screen as the handheld games do; the desktop gives a window.
    const Uint32 palette_flag = bpp == 8 ? SDL_HWPALETTE : 0;
    SDL_Surface* screen = display_set_video_mode(320, 240, bpp, SDL_FULLSCREEN | palette_flag);
    if (screen == nullptr) {
        std::fprintf(stderr, "demo: SDL_SetVideoMode: %s\n", SDL_GetError());
        return 1;
    }
    if (bpp == 8)
        set_cube_palette(screen, false, SDL_LOGPAL | SDL_PHYSPAL);
    SDL_JoystickOpen(0);
    pad_standin_start();
    FILE* log = std::fopen("events.log", "w");
    if (log == nullptr) {
        std::fprintf(stderr, "demo: cannot write events.log\n");
        return 1;
    }

    int last_button = -1;
    bool tinted = false;
    bool running = true;
    while (running) {
        pad_update();
        SDL_Event event;
        while (running && SDL_PollEvent(&event)) {
            switch (event.type) {
            case SDL_JOYBUTTONDOWN:
                std::fprintf(log, "down %d\n", event.jbutton.button);
                last_button = event.jbutton.button;
                if (event.jbutton.button == kPadStart)
                    running = false;
                break;
            case SDL_JOYBUTTONUP: std::fprintf(log, "up %d\n", event.jbutton.button); break;
            case SDL_KEYDOWN:
                std::fprintf(log, "key %s\n", SDL_GetKeyName(event.key.keysym.sym));
                break;
            case SDL_KEYUP:
                std::fprintf(log, "keyup %s\n", SDL_GetKeyName(event.key.keysym.sym));
                break;
            default: break;
            }
            std::fflush(log);
        }
        if (running && display_close_requested()) {
            std::fprintf(log, "close\n");
            running = false;
        }
        if (bpp == 8 && tinted != (pad_button_held(kPadX) != 0)) {
            tinted = !tinted;
            set_cube_palette(screen, tinted, SDL_PHYSPAL);
        }
        draw(screen, background, last_button);
        display_flip(screen);
    }
    std::fclose(log);
    SDL_Quit();
    run_console_menu();  // returns only when the menu program cannot be started
    std::fprintf(stderr, "demo: cannot start the console menu\n");
    return menu_failed_status;
}
