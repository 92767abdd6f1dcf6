// One physics step of the frogs in play: gravity onto platforms, movement, the map's horizontal
// wrap, the vertical limits, animation, running costs, timers and deaths.
#pragma once

void frog_physics();
