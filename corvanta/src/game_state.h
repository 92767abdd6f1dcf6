// Game-wide state of corvanta: the screen and its pictures, the view and play flags, the pad's
// L + R chord and the counters of the play in progress. Every other part of the game reads these;
// their start values are those of a fresh run.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "frame_period.h"
#include "platform/clock.h"

constexpr int16_t kScreenWidth = 320;
constexpr int16_t kScreenHeight = 240;

// The backdrop's scroll offset, x then y.
struct ScrollOffset {
    int16_t x;
    int16_t y;
};

extern SDL_Surface* screen;      // 320 x 240, 24 bits per pixel
extern SDL_Joystick* joystick;   // joystick 0 (the pad), or nullptr
extern SDL_Surface* fish_sheet;  // "bmp/fish.bmp", colour key 255, 85, 213
// fish_sheet mirrored left to right (make_mirror_image), made with it, for the mirrored sprites;
// nullptr when it could not be made (they are then drawn column by column).
extern SDL_Surface* fish_sheet_mirror;
extern SDL_Surface* backdrop;  // "bmp/agua2.bmp", no colour key
extern SDL_Rect clip_rect;     // always the whole screen
extern ScrollOffset ocean_scroll;

extern int16_t paused;            // 1: the world rests and the pause box is drawn
extern int16_t minimap_visible;   // 1: play shows the mini-map instead of the world view
extern int16_t boost;             // the player's extra speed, falling by 2 per frame
extern int16_t l_held;            // L is down: half of the L + R chord
extern int16_t r_held;            // R is down: the other half
extern int16_t frame_counter;     // frames of play since the last restart; wraps at 16 bits
extern int16_t saves;             // fish saved in this play
extern int16_t kills;             // saved fish (and the player) eaten in this play
extern int16_t score;             // points of this play
extern int16_t active_predators;  // predators 0 .. active_predators - 1 take part

// The clock behind every wait of the game (the frame delay, the waits between screens and the
// short sleep of each pass of a waiting loop); SDL's unless a test or the bot drives it.
extern Clock wait_clock;

// Sets clip_rect to the whole screen and makes it the clip rectangle of `surface`.
void set_full_clip(SDL_Surface* surface);

// Puts every global above back to its start value; the surfaces are left alone.
void game_state_reset();

// The L + R chord, the same on every screen that reads the pad. A press of L or R marks its half
// (l_held, r_held) and is true when the other half is down too; any other press is false. A
// release of L or R clears its half; other releases change nothing.
bool chord_press(int button);
void chord_release(int button);

// A toggle: 0 becomes 1, any other value 0.
inline int16_t toggled(int16_t flag) {
    return flag == 0 ? 1 : 0;
}
