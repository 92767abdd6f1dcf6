// The work a frame does for the world's records, as the readers count it at load.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame_work.h"
#include "world.h"
#include "world_builder.h"

namespace {

using FrameWork = WorldTest;

// Sets frame `frame` of definition `def` to w x h.
void size_frame(int def, int frame, int w, int h) {
    sprite_defs[def].frame_rects[frame].w = static_cast<Uint16>(w);
    sprite_defs[def].frame_rects[frame].h = static_cast<Uint16>(h);
}

// FIX(corvanta-world-frame-bound): each kind is counted with the largest frame it may show, among
// all the frames of its definitions, and a frame larger than the screen as the screen it fills.
TEST_F(FrameWork, EachKindCountsTheLargestFrameItMayShowClippedToTheScreen) {
    struct Case {
        const char* what;
        WorldCounts counts;
        int def, frame, w, h;  // a frame made larger
        bool grows;            // whether the work of the counts grows with it
    };
    const WorldCounts islands{0, 0, 0, 10};
    const WorldCounts fish{0, 10, 0, 0};
    const WorldCounts predators{0, 0, 10, 0};
    const Case cases[] = {
        {"an island's second frame", islands, 21, 1, 100, 100, true},
        {"a definition of no island's, which an island may name", islands, 3, 0, 100, 100, true},
        {"a saved fish's frame", fish, 19, 1, 100, 100, true},
        {"a free fish's frame", fish, 5, 0, 100, 100, true},
        {"a predator's frame, for the fish", fish, 4, 0, 100, 100, false},
        {"an island's frame, for the fish", fish, 20, 0, 100, 100, false},
        {"a predator's frame", predators, 4, 1, 100, 100, true},
        {"a fish's frame, for the predators", predators, 5, 0, 100, 100, false},
    };
    for (const Case& c : cases) {
        world_builder::make_sprites();
        const int64_t before = world_frame_work(c.counts);
        size_frame(c.def, c.frame, c.w, c.h);
        EXPECT_EQ(c.grows, world_frame_work(c.counts) > before) << c.what;
    }

    // The screen clips a frame: one wider or taller than it costs what the screen holds.
    world_builder::make_sprites();
    size_frame(21, 0, 320, 240);
    const int64_t screen = world_frame_work(islands);
    for (const auto& size : {std::pair<int, int>{321, 240}, {320, 241}, {65535, 65535}}) {
        size_frame(21, 0, size.first, size.second);
        EXPECT_EQ(screen, world_frame_work(islands)) << size.first << " x " << size.second;
    }
    size_frame(21, 0, 319, 240);
    EXPECT_LT(world_frame_work(islands), screen);
}

}  // namespace
