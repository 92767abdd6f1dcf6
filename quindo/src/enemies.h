// The four bouncing blocks and the player's hits.
#pragma once

// The field: a block's top-left corner belongs between 25 and 215 minus its size, on both axes.
constexpr int kFieldLow = 25;
constexpr int kFieldHigh = 215;

// Turns each enemy at the field's sides, then moves it by frame_seconds.
void move_enemies();
// Sets game_over when the player touches an enemy or the field's border.
void check_player_hit();
