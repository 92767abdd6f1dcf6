// Game-wide state of gribbleton: the screen, the level in play and the pad's input state.
// Every other part of the game reads these; their start values are those of a fresh run.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "frame_delays.h"

extern SDL_Surface* screen;    // 320 x 240, 8 bits per pixel
extern int32_t frame_delay;    // period for frame_pace: 83 on level 1, 55 from the first advance on
extern int16_t level_number;   // 1 to 8; 9 once level 8 is won
extern int16_t frog_count;     // frogs in play: entries 0 .. frog_count - 1 of the frog table
extern int16_t panel_visible;  // nonzero: the control panel is drawn
extern int16_t survivor;       // the only living frog, or -1 (set by frog_count_alive)
extern int16_t player_frog;    // the frog the pad steers and the view follows; always 0
extern int16_t paused;         // 1 while paused: no world update, no flip
extern int16_t fire_latch;     // nonzero from a fire press until A, B, X or Y is released
extern int16_t weapon;         // weapon kind for frog_fire; the panel brings it back into 0..2
extern int16_t move_mode;      // kMoveModeJump or kMoveModeWalk; the panel resets any other
extern int16_t fire_flag;      // 1 after a fire press, 0 after X or L
extern SDL_Rect clip_rect;     // the clip rectangle the game sets on the screen
extern int16_t music_index;    // folder entry (counted from 1) that music_next_track plays next

// The values of move_mode that the panel shows.
constexpr int16_t kMoveModeJump = 2;  // after a turn, jump or down move
constexpr int16_t kMoveModeWalk = 3;  // after a walk left or right

// Clip rectangles the frame uses.
constexpr int16_t kScreenWidth = 320;
constexpr int16_t kScreenHeight = 240;
constexpr uint16_t kPlayAreaHeight = 205;
constexpr int16_t kPanelTop = 185;
constexpr uint16_t kPanelHeight = 55;

// Colour index 185 is transparent throughout the game; 252 is the sky.
constexpr uint32_t kTransparentColour = 185;
constexpr uint16_t kSkyColour = 252;

// Puts every global above back to its start value (the screen pointer excepted).
void game_globals_reset();
