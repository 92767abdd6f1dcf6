// Saves, kills and turns: the player saves free fish within 48 pixels, predators eat saved fish
// and the player, and islands turn fish and predators away.
#pragma once

#include <cstdint>

#include "framework/rects.h"
#include "sound_cues.h"

// Half the side of the square around the player in which a free fish is saved.
constexpr int16_t kSaveReach = 48;
// The margin added on every side of a predator's box against the player.
constexpr int16_t kPlayerMargin = 3;

// The box of island i, from its sprite's collision box.
CornerRect island_box(int i);

// The catching box of predator k: `facing_mirrored` mirrors the box for a predator facing left,
// `margin` grows it on every side. `inside_world` says whether the whole box lies within the
// world (one that does not catches nothing).
struct PredatorBox {
    CornerRect box;
    bool inside_world;
};
PredatorBox predator_box(int k, bool facing_mirrored, int16_t margin);

// One pass of saves, island turns and predators eating, for every living fish in index order,
// then the island turns of the active predators. Sounds go to `sounds`.
void check_collisions(SoundCues& sounds);
