// Frogs bumping into one another, and shots hitting frogs.
#pragma once

// Every frog in play against every other and against every live shot.
void frog_collisions();
