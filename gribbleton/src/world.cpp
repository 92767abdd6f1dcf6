#include "world.h"

#include "collisions.h"
#include "enemies.h"
#include "frog_physics.h"
#include "shots.h"

void world_update() {
    frog_physics();
    frog_ai();
    frog_collisions();
    shots_update();
}
