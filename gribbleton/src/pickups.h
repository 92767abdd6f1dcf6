// Pickups: a frog whose box holds a pickup's centre gets its effect, in every frame it does.
#pragma once

#include "frame_cues.h"

// Applies the pickups to the frogs in play; the refills' sounds go into `cues`. Always 0.
int pickups_update(FrameCues& cues);
