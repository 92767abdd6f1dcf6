// The world update of one frame of play.
#pragma once

#include "frame_cues.h"

// frog_physics, frog_ai, frog_collisions, shots_update, in this order; the sounds to start and the
// screen to paint go into `cues`.
void world_update(FrameCues& cues);
