#include "bench/runner/all_in.h"

#include <gtest/gtest.h>

namespace {

TEST(AllIn, TheShareIsTheFramesWholeCostTimesFramesPerPeriodOverThePeriodsBudget) {
    // 2 frames of 250 K + 577 K flip + 23 K sound in 55 ms (11 M): 1.7 M of 11 M.
    EXPECT_DOUBLE_EQ(1'700'000.0 / 11e6, all_in_share(250'000, 577'000, 23'000, 2, 11e6));
    EXPECT_DOUBLE_EQ(0.5, all_in_share(3'000'000, 300'000, 0, 1, 6.6e6));
    EXPECT_DOUBLE_EQ(0.0, all_in_share(0, 0, 0, 2, 11e6));
}

}  // namespace
