/*
 * Steps the game one frame; physics and collisions share the cues.
 */
#include "world.h"

#include "collisions.h"
#include "enemies.h"
#include "frog_physics.h"
#include "shots.h"

void world_update(FrameCues& cues) {
    frog_physics(cues);
    frog_ai();
    frog_collisions(cues);
    shots_update();
}
