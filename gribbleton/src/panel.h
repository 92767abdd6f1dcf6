// The control panel below the play area: weapon, fire and move hands, bars and the radar.
#pragma once

#include <SDL.h>
#include <cstdint>

extern SDL_Surface* panel_picture;
extern SDL_Surface* hands_picture;
extern int16_t panel_on;

void panel_load();
void panel_draw(SDL_Surface* target);
void panel_reload();
void panel_free();

// Radar column (0..50 when on the radar) of a map x, for the player's frog at player_x.
int radar_column(int x, int player_x);
// Radar row (the screen row) of a map y, for the player's frog at player_y.
int radar_row(int y, int player_y);
// Width of the ammunition and energy bars.
int ammo_bar_width(int16_t ammo);
int energy_bar_width(int16_t energy);
