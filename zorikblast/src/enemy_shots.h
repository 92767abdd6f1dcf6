// The formation's fire: shots dropped from the lowest live enemy of a random column, falling
// faster every step, bursting on the ground or destroying the ship.
#pragma once

#include "audio_cues.h"
#include "formation.h"
#include "game.h"

// While respawn_timer is above 120: a chance of 1 in 81 per step (with enemy_fire_chance 20)
// that a shot drops, if fewer than max_enemy_shots fly.
void enemy_fire(Game& game, const MatrixBox& box, AudioCues& audio);

// Moves every enemy shot: it falls by its speed, then speeds up by 0.03. At y 220 it bursts on
// the ground; below y 198 it destroys a living ship whose centre is less than 11 pixels from
// its own.
void enemy_shots_step(Game& game);
