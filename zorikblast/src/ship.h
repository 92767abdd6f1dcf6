// The player's ship: inertia on a 32-bit float speed, and fire.
#pragma once

#include "audio_cues.h"
#include "game.h"
#include "pad.h"

// The speed after one step of the stick: left accelerates by 0.2 down to past -3.0, right by 0.2
// up to past 4.0, and without the stick the speed falls back by 0.2 to exactly 0.0. Each step
// widens the speed to double precision, adds or takes the double 0.2 and rounds back.
float ship_speed_step(float speed, bool left, bool right);

// The position after one step at `speed`, stopped (speed 0) at 0 and at 288.
void ship_move(float& x, float& speed);

// X fires a shot from the ship when the gap since the last one has passed and a slot among the
// first max_player_shots is free.
void ship_fire(Game& game, const Pad& pad, AudioCues& audio);

// The ship's step while it lives: fire, steer, move.
void ship_control(Game& game, const Pad& pad, AudioCues& audio);
