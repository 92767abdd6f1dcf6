#pragma once
// The handheld's display on a desktop: a 320x240 window, refreshed at most 60 times a second,
// whose close button a game can learn of.

#include <SDL.h>

#include <cstdint>

#include "platform/clock.h"

// SDL_SetVideoMode without SDL_FULLSCREEN: on a desktop the whole handheld display is a window
// (a full-screen 320x240 mode would switch the monitor's resolution). The game's own switch to
// full screen (SDL_WM_ToggleFullScreen) still works. Starts the watch for the window's close
// button (see display_close_requested), and has SDL shut down at exit (platform/sdl_exit.h).
// A window whose game has given no caption (SDL_WM_SetCaption) takes the program's name as its
// title; a caption of the game's own, set before or after, stays.
SDL_Surface* display_set_video_mode(int width, int height, int bpp, Uint32 flags);

// SDL_Flip, then a wait so that flips come no faster than the handheld's 60 Hz refresh.
int display_flip(SDL_Surface* screen);

// The flip of display_flip without its wait, for a game whose speed follows a pacer of its own
// (a wait here would change it). The frame benchmark's flip hook takes it too.
int display_show(SDL_Surface* screen);

// The flip of a screen that then waits for the player (a picture, the table of best results, a
// message before a button), shown as display_show shows it. It ends no frame of a game's loop, so
// the frame benchmark's flip hook does not take it; the still hook does.
int display_show_still(SDL_Surface* screen);

// Puts `clock` behind display_flip (SDL's tick count and SDL_Delay by default) and starts the
// refresh count afresh.
void display_set_clock(const Clock& clock);

// True once the window's close button has been pressed: SDL's quit event (which SDL also makes
// of Ctrl-C and SIGTERM where its own signal handlers are in place). The display watches for it
// through SDL's event filter (platform/event_chain.h), so every game can learn it whatever its
// loop reads: the quit event still reaches the queue of a game that reads events, and a game that
// reads only button states asks here once a frame. The watch sees events as SDL pumps them
// (SDL_PollEvent, SDL_WaitEvent, SDL_PumpEvents, pad_update).
//
// A game wires it to its own exit: wherever a loop or a wait ends on the game's quit (L and R, a
// menu's EXIT), it also ends once this is true and takes the same way out, so the score file is
// written or left as that exit leaves it and the console's menu is started as after any end.
bool display_close_requested();

// Stops the watch and forgets a request.
void display_stop_close_watch();

// SDL_WarpMouse to pixel (x, y) of the game's screen, in a window of any scale. The compatibility
// library scales the window (SDL12COMPAT_WINDOW_SCALING, as ./play sets it) but takes
// SDL_WarpMouse's position in window pixels, which would put the pointer at (x, y) divided by
// the scale; the classic library's window is the screen itself.
void display_warp_mouse(Uint16 x, Uint16 y);

// Puts `flip` in place of what display_flip does (the flip and its refresh wait) and of what
// display_show does, for the frame benchmark, which ends each frame where the game flips. Null
// gives both their own work back.
void display_set_flip_hook(int (*flip)(SDL_Surface* screen));

// Puts `show` in place of what display_show_still does, so a test can count a game's still
// screens. Null gives it its own work back.
void display_set_still_hook(int (*show)(SDL_Surface* screen));
