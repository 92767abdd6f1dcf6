// One game: the countdown, the play loop with motion scaled by the measured frame time, the
// speed-ups, the HUD and "Game Over".
#pragma once

#include <SDL.h>

#include <cstdint>

// One block. Speeds and velocities are pixels per second.
struct GameObject {
    float speed_x;
    float speed_y;
    float x;  // top-left corner on the screen
    float y;
    float vel_x;  // the velocity applied in this frame
    float vel_y;
    bool dir_x;  // enemies only: 1 toward larger x
    bool dir_y;  // enemies only: 1 toward larger y
    int w;       // from the block's picture at each reset
    int h;
};

enum ObjectIndex : int { kPlayer = 0, kEnemy1 = 1, kEnemy4 = 4, kObjectCount = 5 };

extern GameObject objects[kObjectCount];  // the player, then e1-e4
extern uint8_t game_over;
extern int game_start_ticks;  // the survival clock counts from here
extern int last_speed_up;     // lives across games and restarts
extern int previous_ticks;
extern float frame_seconds;

constexpr float kSpeedUpStep = 10.0f;
constexpr int kSpeedUpSeconds = 10;

// All five blocks to their start places and speeds; the survival clock starts again.
void reset_objects();
// This frame's event, then the player's velocity from the held directions; pointer, ESC, Y and
// the volume buttons.
void handle_play_input();
// Every ten seconds all speeds grow by 10.
void speed_up();
// Whole seconds since the last reset_objects.
int survival_seconds();

// Steps 2-8 of a play frame: the frame time, input, motion, hits, speed-up.
void play_frame_update();
// Black, then the background picture; the five blocks, player first; the HUD of a play frame.
void draw_background();
// True when `picture`, drawn whole at (0, 0), hides every pixel of the screen: it has neither
// colour key nor alpha and is at least the screen's size.
bool covers_screen(const SDL_Surface* picture);
void draw_blocks();
void draw_hud(int seconds);

// The countdown's digit for whole second s (0 -> "3", 1 -> "2", 2 -> "1"), or nullptr after.
const char* countdown_text(int s);

// One whole game, from the countdown to the end of the name entry.
void play_game();
