// Start-up, the end of every frame, and the exit to the console's menu program.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "timer.h"

extern SDL_Surface* screen;     // 320 x 240, 16 bits per pixel, double-buffered
extern SDL_Joystick* joystick;  // joystick 0, the pad; kept open for the whole run
extern SDL_Surface* overlay;    // 320 x 240; only draw_centered_to_overlay draws on it
extern Timer frame_timer;       // time since the end of the last frame's wait
extern uint32_t frame_count;    // frames ended since start-up; never reset
extern int32_t music_volume;    // 0-100 in steps of 5

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
// The screen's centre: where the full-screen pictures, the menus and most titles are centred.
constexpr int kScreenCentreX = kScreenWidth / 2;
constexpr int kScreenCentreY = kScreenHeight / 2;
constexpr uint32_t kFrameMilliseconds = 33;  // shortest frame
constexpr int32_t kMusicVolumeStart = 25;    // of the mixer's 128
constexpr int32_t kMusicVolumeMax = 100;
constexpr int32_t kMusicVolumeStep = 5;

// Installs the handler that turns SIGINT and SIGTERM into a request to end (quit_signals.h),
// starts SDL, the video mode, the pad, SDL_ttf and the mixer, seeds the random generator and
// starts the frame timer. Returns false, after one line on standard error, when SDL, the video
// mode or the mixer cannot be started: the game cannot run without them.
bool init_system();

// Flips the screen, waits until the frame has lasted 33 ms, counts it, polls the pad and
// applies the volume buttons to the music.
void end_frame();

// True once the game is asked to end from outside: SIGINT or SIGTERM (quit_signals.h), or the
// desktop window's close button (display.h). Every loop asks once a frame and ends as EXIT does.
bool quit_asked();

// Closes the mixer and SDL_ttf and replaces the process with the console's menu program.
// Returns only when that program cannot be started.
void quit_to_menu();
