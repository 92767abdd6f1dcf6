// Frogs bumping into one another, and shots hitting frogs.
#pragma once

#include "frame_cues.h"

// Every frog in play against every other and against every live shot. A bump's sound goes into
// `cues`.
void frog_collisions(FrameCues& cues);
