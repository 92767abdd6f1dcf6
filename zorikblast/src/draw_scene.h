// The pictures of play: the backdrop (stars, ground strip, status line, life icons), the shots,
// the formation, the ship and the labels, from the sprite sheet.
#pragma once

#include "game.h"

// Black, the stars, the ground strip, the status line and (with `life_icons`) the life icons.
void draw_play_backdrop(Game& game, bool life_icons);

// The 320 x 96 ground strip at (0, 144); `width` 480 asks for a wider cell, clipped to the sheet.
void draw_ground_strip(int width = 320);

// "WORLD: %02d     SCORE: %06d", centred on row 0 in style 2.
void draw_status_line(const Game& game);

// One 16 x 16 icon per life along the bottom left.
void draw_life_icons(const Game& game);

// The formation's live cells, column by column, each column from row 0 down.
void draw_formation(Game& game);

// The player's shots, the enemy shots, the formation and (while it lives) the ship.
void draw_play_objects(Game& game);

// The scene of a play step after its logic: ground strip, status line, objects, explosions and
// life icons.
void draw_play_scene(Game& game);

void draw_pause_label();
void draw_world_label(const Game& game);
