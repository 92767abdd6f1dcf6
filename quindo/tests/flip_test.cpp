// A frame ends with the display stand-in's flip, which shows a 16-bit screen on the desktop through
// its conversion table, as every game's frames do.
#include <gtest/gtest.h>

#include "quindo_test_support.h"
#include "system.h"
#include "tests/support/display_flips.h"

namespace {

void no_wait() {}

TEST(QuindoFlip, AFrameEndsWithTheDisplaysFlip) {
    start_test_game();
    system_hooks.frame_wait = no_wait;  // the frame-rate manager's wait is not under test
    {
        DisplayFlipCount flips;
        end_frame();
        end_frame();
        EXPECT_EQ(2, flips.frames());
        EXPECT_EQ(0, flips.stills());
        EXPECT_EQ(screen, flips.last_surface());
    }
    stop_test_game();
}

}  // namespace
