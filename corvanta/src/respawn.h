// A new play: the counters back to 0 and the fish and predators scattered afresh.
#pragma once

#include "sound_cues.h"

// Resets score, active_predators, frame_counter, saves and kills, gives every fish and predator
// a new position, direction and speed, brings the player back to life and loops the music.
void respawn_all(SoundCues& sounds);

// Writes the world state to standard error (the player, the predators, the currents); for
// developers, the game does not call it.
void debug_dump();
