// One physics step of the frogs in play: gravity onto platforms, movement, the map's horizontal
// wrap, the vertical limits, animation, running costs, timers and deaths.
#pragma once

#include "frame_cues.h"

// The player frog's death asks for the screen to be painted black, in `cues`.
void frog_physics(FrameCues& cues);
