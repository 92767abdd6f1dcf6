// Start-up of SDL and its libraries, the end of every frame, and the exit to the console's menu
// program.
#pragma once

#include <SDL.h>
#include <SDL_framerate.h>

#include "frames_per_second.h"
#include "timer.h"

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr int kScreenBits = 16;

extern SDL_Surface* screen;  // 320x240x16, double-buffered; the credits may set another size
extern const char* window_caption;
extern FPSmanager frame_rate;
extern int frame_count;  // frames drawn; only draw_fps reads it
extern Timer second_timer;
extern Timer run_timer;

// What ends a frame and what ends the game, as seams: SDL_gfx's frame-rate manager, the display
// stand-in's flip (display_show) and the console's menu program by default; tests and the bot put
// their own here.
struct SystemHooks {
    void (*frame_wait)();
    int (*flip)(SDL_Surface* surface);
    int (*run_console_menu)();
};
extern SystemHooks system_hooks;

// Starts SDL, the video mode, the pad, SDL_ttf, the mixer, the frame-rate manager and the two
// timers. Returns false after one line on standard error when the game cannot run.
bool start_system();

// SDL_framerateDelay, one more frame counted, the flip.
void end_frame();

// The resize event's new mode; when SDL refuses it, 320x240 again.
void set_resized_video_mode(int width, int height);

// Ends the process with `status` after one line on standard error (given without newline),
// closing what SDL opened.
[[noreturn]] void exit_with_message(int status, const char* format, const char* detail);

// Frees what the game holds and replaces the process with the console's menu program. When
// that cannot start it sets quit_requested and returns; it runs only once.
void quit_to_menu();
