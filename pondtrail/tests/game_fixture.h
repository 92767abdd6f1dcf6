// pondtrail's own fixture helpers for its unit tests: a headless screen, small pictures made in
// memory, a fake clock and flip, and scripted pad input. Folders and files come from the shared
// test-support library (tests/support).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

// Starts SDL's video (the dummy driver under CTest) and sets `screen` to a 320 x 240 x 16 mode.
void start_test_video();

// A display-format picture filled with one colour, black transparent as load_image makes them.
SDL_Surface* make_picture(int w, int h, uint8_t r, uint8_t g, uint8_t b);
// A font strip of `cells` square cells of side h; cell k is filled with glyph_colour(k, blue),
// so every glyph and both fonts (font1 blue 200, font2 blue 100) can be told apart on screen.
SDL_Surface* make_font(int h, int cells, uint8_t blue);
SDL_Color glyph_colour(int cell, uint8_t blue);
constexpr uint8_t kFont1Blue = 200;
constexpr uint8_t kFont2Blue = 100;

// The screen's pixel at (x, y) as raw value, and one colour mapped to the screen's format.
uint32_t screen_pixel(int x, int y);
uint32_t screen_colour(uint8_t r, uint8_t g, uint8_t b);

// Clears every button flag and drops the pending SDL events.
void clear_buttons();
// Clears every button flag, without SDL: for logic tests.
void clear_button_flags();
// Sets exactly these buttons held, as the last poll would leave them, and any_button to `any`.
void hold_buttons(std::initializer_list<int> held, uint8_t any = 1);
// Queues a joystick 0 button event as the pad delivers it.
void push_button(int button, bool pressed);

// A millisecond clock that only moves when told to or when the game sleeps; flips are counted
// and can deliver scripted button events (after flip n, before that frame's poll).
struct ScriptedPress {
    uint32_t flip;  // 1 = the first flip after install
    int button;
    bool pressed;
};
struct FakeSystem {
    static uint32_t now;
    static uint32_t flips;
    static uint32_t delay_calls;
    static uint32_t flip_time;  // the clock when the last flip was made
    static std::vector<ScriptedPress> script;
    static uint32_t work_per_frame;  // milliseconds each flip adds before it returns
    // A signal raised by flip `signal_flip`, after its button events (0: none).
    static uint32_t signal_flip;
    static int signal_number;
    // The desktop window's close button pressed by flip `close_flip` (0: never); the display's
    // watch must be running (close_watch_start).
    static uint32_t close_flip;

    // Puts the fake clock and flip behind the game and resets the counters.
    static void install();
    // Puts SDL's clock and the display back.
    static void uninstall();
};

// Puts the screen behind the display stand-in, whose watch sees the window's close button; and
// stops the watch, dropping the events left queued: for the tests of the close button.
void close_watch_start();
void close_watch_stop();

// Every picture and font the game uses, as small pictures of known sizes and colours:
// player 16x16, trail 8x8, enemy 16x16, buttons 96x24, title 100x40, back 320x240,
// death pictures 4x4, fonts with cells of 8. Also measures them into picture_sizes, as
// load_assets does.
void make_test_assets();
// Frees them and forgets their sizes.
void free_test_assets();

// The sizes of those pictures in picture_sizes, without any picture or screen: for logic tests.
void use_test_picture_sizes();
