#include "platform/refresh_pacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Flips `count` frames whose work takes `work_ms`, starting at `start`; returns the clock after
// the last flip's wait.
uint32_t run_frames(RefreshPacer& pacer, uint32_t start, uint32_t work_ms, int count) {
    uint32_t now = start;
    for (int i = 0; i < count; ++i) {
        now += work_ms;
        now += pacer.wait_after_flip(now);
    }
    return now;
}

TEST(RefreshPacer, FirstFlipDoesNotWait) {
    RefreshPacer pacer;
    EXPECT_EQ(0u, pacer.wait_after_flip(5000));
}

TEST(RefreshPacer, BackToBackFlipsComeSixtyASecond) {
    RefreshPacer pacer;
    pacer.wait_after_flip(1000);
    const uint32_t wait = pacer.wait_after_flip(1000);
    EXPECT_TRUE(wait == 16 || wait == 17) << wait;
    // 60 more refreshes take one second, to the millisecond.
    RefreshPacer steady;
    steady.wait_after_flip(1000);
    EXPECT_EQ(2000u, run_frames(steady, 1000, 0, 60));
    EXPECT_EQ(12000u, run_frames(steady, 2000, 0, 600));
}

TEST(RefreshPacer, FrameWorkCountsTowardsThePeriod) {
    RefreshPacer pacer;
    pacer.wait_after_flip(0);
    EXPECT_EQ(6u, pacer.wait_after_flip(10));
    EXPECT_EQ(1000u, run_frames(pacer, 16, 10, 59));
}

TEST(RefreshPacer, LateFlipDoesNotWaitAndRestartsTheCount) {
    RefreshPacer pacer;
    pacer.wait_after_flip(0);
    EXPECT_EQ(0u, pacer.wait_after_flip(40));
    // The next refresh is due a period after the late flip, not after the missed ones.
    EXPECT_EQ(15u, pacer.wait_after_flip(41));
}

TEST(RefreshPacer, FlipExactlyOnTimeDoesNotWait) {
    RefreshPacer pacer;
    pacer.wait_after_flip(0);
    EXPECT_EQ(0u, pacer.wait_after_flip(16));
}

TEST(RefreshPacer, ClockWrapsAround) {
    RefreshPacer pacer;
    pacer.wait_after_flip(UINT32_MAX - 5);
    EXPECT_EQ(12u, pacer.wait_after_flip(UINT32_MAX - 1));
    EXPECT_EQ(7u, pacer.wait_after_flip(20));
}

}  // namespace
