// Shared pieces of quindo's unit tests: a headless screen, blocks of the game's sizes, a clock
// that moves only when told to, frames that run without waiting, and events pushed as a player
// would make them.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>

// The Debian font the data's "quindo/Nationalyze-ALP.ttf" is copied from.
constexpr const char* kSourceFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// The block sizes of the game's data: player 20x20, e1 32x32, e2 48x24, e3 24x36, e4 48x14.
constexpr int kBlockSizes[5][2] = {{20, 20}, {32, 32}, {48, 24}, {24, 36}, {48, 14}};

// Starts SDL's dummy video with a 320x240x16 `screen` and makes the five blocks and a
// background; fonts stay unset unless `with_fonts`. Resets every global the tests touch.
void start_test_game(bool with_fonts = false);
// Frees what start_test_game made and puts SDL's clock and the real hooks back.
void stop_test_game();

// The fake clock behind game_clock: ticks() is `now`; delay(ms) adds ms (and runs on_delay).
struct FakeClock {
    static uint32_t now;
    static uint32_t delays;                 // how many times the game slept
    static std::function<void()> on_delay;  // runs at every sleep, e.g. to push an event
    static void install(uint32_t start = 1000);
};

// Frames without waiting: each frame's wait moves the fake clock by 1000/60 ms (kept exact),
// then runs `on_frame` with the number of the frame (1 = the first); flips are counted.
struct FakeFrames {
    static int frames;
    static int flips;
    static std::function<void(int frame)> on_frame;
    static int console_menu_runs;
    static void install();
};

void push_key(SDLKey key, bool down);
void push_button(int button, bool down);
void push_mouse_button(int button, bool down);
void push_quit();
// Takes every queued event (so a test starts with an empty queue).
void drain_events();

SDL_Surface* make_block(int w, int h, uint8_t r, uint8_t g, uint8_t b);
// The screen's pixel at (x, y) as (r, g, b).
SDL_Color screen_rgb(int x, int y);
// True when any pixel in the rectangle is not black.
bool any_lit(int x, int y, int w, int h);
