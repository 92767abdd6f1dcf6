// The HUD over both views (kills, frame counter, saves; the game-over boxes while the player is
// dead), with the rule that ends the play when the kills outnumber the saves; and the message box
// and corner badge that the start screen and the pause share.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "sound_cues.h"

// Box colours as SDL_gfx takes them: red, green, blue, alpha packed from the highest byte.
constexpr uint32_t kBoxBlack = 0x000000FF;
constexpr uint32_t kBoxBlue = 0x80B5ECFF;

// The HUD's rule, run each time the HUD is drawn: while the player is dead the alert sounds and
// the music stops; when the kills outnumber the saves the player dies (the boxes follow in the
// next drawn frame).
void hud_rule(SoundCues& sounds);

// The score the game-over box shows: score - 1 without kills, else score - kills / 4.
int16_t hud_score_shown();

// Draws the HUD and runs hud_rule: icons and numbers, and the game-over boxes when the player is
// dead.
void draw_hud(SDL_Surface* screen, SoundCues& sounds);

// A black-framed light blue box from (x1, y1) to (x2, y2), both corners included.
void draw_framed_box(SDL_Surface* screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The one-line message box in the middle of the screen.
void draw_message_box(SDL_Surface* screen);
// The badge from the sprite sheet in the bottom right corner.
void draw_corner_badge(SDL_Surface* screen);
