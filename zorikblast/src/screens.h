// The logic of the screens around play: world cleared (state 2), world intro (state 3) and game
// over (state 4). The frame code draws each screen around these calls.
#pragma once

#include <cstdint>

#include "audio_cues.h"
#include "game.h"

// World cleared, after the backdrop and the explosions are drawn: the timer, a firework every
// 600 ms at a random place, the jingle once, and after 250 steps the next world's intro.
void cleared_update(Game& game, uint32_t now, AudioCues& audio);

// World intro, after the backdrop is drawn: the timer, the jingle once, the fireworks gone, and
// on the 250th step the world set up and play begun.
void intro_update(Game& game, AudioCues& audio);

// Sets up the world `game.world`: formation size and shots, the formation live at the top left,
// its speed, the ship back at x 144 (its speed kept), and the timers.
void set_up_world(Game& game);

// Game over: the jingle once, and after 650 steps the title.
void gameover_update(Game& game, AudioCues& audio);
