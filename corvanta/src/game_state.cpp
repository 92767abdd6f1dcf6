/*
 * Holds the storage for the globals the other files share, and the two-button chord kept in l_held
 * and r_held. game_state_reset repeats the initial values given at the definitions, so a start
 * value has to be changed in both places.
 */
#include "game_state.h"

#include "platform/pad_buttons.h"

SDL_Surface* screen = nullptr;
SDL_Joystick* joystick = nullptr;
SDL_Surface* fish_sheet = nullptr;
SDL_Surface* fish_sheet_mirror = nullptr;
SDL_Surface* backdrop = nullptr;
SDL_Rect clip_rect = {0, 0, 320, 240};
ScrollOffset ocean_scroll = {160, 120};

int16_t paused = 0;
int16_t minimap_visible = 0;
int16_t boost = 0;
int16_t l_held = 0;
int16_t r_held = 0;
int16_t frame_counter = 0;
int16_t saves = 0;
int16_t kills = 0;
int16_t score = 0;
int16_t active_predators = 0;

Clock wait_clock = sdl_clock();

void set_full_clip(SDL_Surface* surface) {
    clip_rect = SDL_Rect{0, 0, 320, 240};
    SDL_SetClipRect(surface, &clip_rect);
}

void game_state_reset() {
    clip_rect = SDL_Rect{0, 0, 320, 240};
    ocean_scroll = ScrollOffset{160, 120};
    paused = 0;
    minimap_visible = 0;
    boost = 0;
    l_held = 0;
    r_held = 0;
    frame_counter = 0;
    saves = 0;
    kills = 0;
    score = 0;
    active_predators = 0;
    wait_clock = sdl_clock();
}

// Each press marks its own half before testing the other, so either order completes the chord: L
// down returns false and leaves l_held at 1, then R down returns true.
bool chord_press(int button) {
    if (button == kPadL) {
        l_held = 1;
        return r_held != 0;
    }
    if (button == kPadR) {
        r_held = 1;
        return l_held != 0;
    }
    return false;
}

void chord_release(int button) {
    if (button == kPadL)
        l_held = 0;
    else if (button == kPadR)
        r_held = 0;
}
