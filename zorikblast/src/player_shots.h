// The player's shots in flight, and what they hit in the formation.
#pragma once

#include "audio_cues.h"
#include "formation.h"
#include "game.h"

// Each active shot among the first max_player_shots rises 3 pixels; above y -16 it is gone.
void player_shots_move(Game& game);

// What one kill of the enemy in cell (c, r) scores: 50, and 100 for it and for each live enemy
// below it in its column.
int32_t kill_score(const Game& game, int32_t c, int32_t r);

// An extra life for each further 100000 points, at most one per call (per kill).
void award_extra_life(Game& game, AudioCues& audio);

// Tests each active shot against the formation's bounding box `box` (the one of this step,
// before any kill in it); a shot over a live enemy destroys it and scores.
void player_shot_hits(Game& game, const MatrixBox& box, AudioCues& audio);
