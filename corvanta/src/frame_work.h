// The work a frame of play does that grows with the world files' counts, counted at load so that
// no world the readers take can hold the handheld's frame up.
#pragma once

#include <cstdint>

// The most instructions of the handheld's a frame may spend on that work: 6 M of the 11 M (200 M
// a second) of the game's 55 ms frame, since the flip of the 24-bit screen to the handheld's
// 16-bit display takes 4.6 M and the backdrop, the HUD and the sound 0.4 M besides. The game's
// own world counts 4.4 M, every fish, predator and island in view and every pixel opaque.
constexpr int64_t kWorldFrameWorkLimit = 6'000'000;

// The counts of the world's files (those not read yet count 0).
struct WorldCounts {
    int64_t currents = 0;
    int64_t fish = 0;
    int64_t predators = 0;
    int64_t islands = 0;
};

// The counts of the tables read so far.
WorldCounts world_counts();

// The instructions a frame of play spends on a world of those counts, with the sprite definitions
// read so far (none: frames without pixels): each fish and predator tested against every current,
// every island and (a fish) every predator, and each fish's, predator's and island's own steps and
// blit, every one as if in view and drawn with the largest frame it may show. The mini-map draws
// each of them for less, so this bounds both views.
int64_t world_frame_work(const WorldCounts& counts);

// The most records of the kind `field` names (counts.*field aside) that keep that work within
// kWorldFrameWorkLimit beside the other counts: 0 when they take it all.
int64_t world_frame_room(WorldCounts counts, int64_t WorldCounts::*field);
