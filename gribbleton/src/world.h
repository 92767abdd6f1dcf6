// The world update of one frame of play.
#pragma once

// frog_physics, frog_ai, frog_collisions, shots_update, in this order.
void world_update();
