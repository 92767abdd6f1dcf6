#include "frame_work.h"

#include <algorithm>

#include "game_state.h"
#include "world.h"

namespace {

// What each step costs, in instructions of the handheld: callgrind's counts of the game's frames
// on worlds built to repeat that step (a 2 x 2 ocean, where every record is in view and turns at
// the edges in every frame), and of SDL's blit alone, rounded up.
// A pixel of a colour-keyed blit from the sprite sheet to the 24-bit screen: 45.3 counted where
// the frame is opaque, 13.5 where it shows the key (the game's islands are half opaque: 29).
constexpr int64_t kPixelCost = 48;
// A fish's own steps besides its pixels (moves, edges, its turn, its sprite's choice, animation
// and the blit's setup): 1.6 K counted.
constexpr int64_t kFishCost = 2'000;
// A predator's: the same with its decision and its new speed, 3.6 K counted.
constexpr int64_t kPredatorCost = 4'500;
// An island's: its visibility, animation and the blit's setup, 0.5 K to 1.0 K counted.
constexpr int64_t kIslandCost = 1'000;
// A current's recount: 5 counted.
constexpr int64_t kCurrentCost = 10;
// A fish or predator tested against a current (and a predator's search for the busiest): 20.
constexpr int64_t kCurrentTestCost = 25;
// A fish or predator tested against an island, with the random turn it may cause: 235.
constexpr int64_t kIslandTestCost = 260;
// A fish tested against a predator's box: 110.
constexpr int64_t kPredatorTestCost = 130;

// The pixels a blit of the largest frame of definitions `first` to `last` (those that exist)
// puts on the screen, which clips it.
int64_t largest_frame_pixels(int first, int last) {
    int64_t largest = 0;
    for (int k = first; sprite_defs != nullptr && k <= last && k < sprite_def_count; ++k) {
        const SpriteDef& def = sprite_defs[k];
        for (int32_t f = 0; def.frame_rects != nullptr && f < def.frames_given; ++f) {
            const SDL_Rect& rect = def.frame_rects[f];
            const int64_t pixels =
                int64_t{std::min<int>(rect.w, kScreenWidth)} * std::min<int>(rect.h, kScreenHeight);
            largest = std::max(largest, pixels);
        }
    }
    return largest;
}

}  // namespace

WorldCounts world_counts() {
    return WorldCounts{current_count, fish_count, predator_count, island_count};
}

int64_t world_frame_work(const WorldCounts& counts) {
    // A fish, saved fish or the player shows one of definitions 5 to 19 once it has taken a
    // direction (until then, the few frames after the start, definition 0); a predator one of 0
    // to 4; an island the one its line names.
    const int64_t fish_pixels = largest_frame_pixels(kFreeFishSprites, kFixedSpriteDefs - 1);
    const int64_t predator_pixels = largest_frame_pixels(kPredatorSprites, kFreeFishSprites - 1);
    const int64_t island_pixels = largest_frame_pixels(0, sprite_def_count - 1);
    const int64_t swimmers = counts.fish + counts.predators;
    // FIX(corvanta-world-pair-bound): the tests between the world's records are counted here with
    // the rest of the frame's work, which kWorldFrameWorkLimit bounds.
    return counts.currents * kCurrentCost + swimmers * counts.currents * kCurrentTestCost +
           swimmers * counts.islands * kIslandTestCost +
           counts.fish * counts.predators * kPredatorTestCost +
           counts.fish * (kFishCost + fish_pixels * kPixelCost) +
           counts.predators * (kPredatorCost + predator_pixels * kPixelCost) +
           counts.islands * (kIslandCost + island_pixels * kPixelCost);
}

int64_t world_frame_room(WorldCounts counts, int64_t WorldCounts::*field) {
    // The work grows by the same amount with each record of one kind: two counts give the rest.
    counts.*field = 0;
    const int64_t without = world_frame_work(counts);
    counts.*field = 1;
    const int64_t each = world_frame_work(counts) - without;
    return without > kWorldFrameWorkLimit ? 0 : (kWorldFrameWorkLimit - without) / each;
}
