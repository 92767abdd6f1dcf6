// The play state's step, as logic in three parts around the drawing of the scene:
//   play_begin          the in-game music
//   play_pause_pressed  a new press of START, which opens the pause (the frame code runs it)
//   play_update         ship, shots, formation, enemy fire, hits, the ship's integer position
//   (the frame code draws the scene here)
//   play_finish         counters, the ship's loss and return, game over, world cleared, SELECT
#pragma once

#include "audio_cues.h"
#include "game.h"
#include "pad.h"

void play_begin(Game& game, AudioCues& audio);

// True for a press of START that began after a release (a START held from before is not a new
// press); it clears old_start. A release sets old_start.
bool start_pressed_anew(Game& game, const Pad& pad);

void play_update(Game& game, const Pad& pad, AudioCues& audio);

void play_finish(Game& game, const Pad& pad, AudioCues& audio);

// The blink shared by the PAUSE label and the game-over caption: advances `draw` by 2 and says
// whether the picture shows in this step (hidden 13 steps, shown 26, from 0).
bool blink_step(int32_t& draw);
