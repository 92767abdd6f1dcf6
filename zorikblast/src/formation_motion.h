// The formation's sweep across the screen, its step down at each edge, and the invasion.
#pragma once

#include "formation.h"
#include "game.h"

// On the step when move_counter reaches 100 - move_speed: a formation moving right steps down
// 8 pixels and turns when its last live column is past x 287, else moves 16 pixels right; one
// moving left steps down and turns when its first live column is at x 0 or less, else moves
// 16 pixels left. The counter then starts again.
void formation_move(Game& game, const MatrixBox& box);

// When the last live row, counted 32 pixels per row, is past y 224: the formation goes back to
// the top left with its survivors and the ship is destroyed.
void formation_invasion(Game& game, const MatrixBox& box);
