// The worst-file tables hold a reader's heap peak to its bound only where allocation_peak measures
// it, the sanitizer build. There it must measure, or every one of those checks would pass unseen.
#include "tests/support/allocation_peak.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "tests/support/sanitizer.h"

namespace {

constexpr std::size_t kBlock = 1 << 20;

TEST(AllocationPeak, TheSanitizerBuildMeasuresAndNoOtherClaimsTo) {
    EXPECT_EQ(kUnderAddressSanitizer, allocation_peak_measurable());
}

TEST(AllocationPeak, CountsWhatIsHeldAtOnceOnEveryThread) {
    if (!allocation_peak_measurable())
        GTEST_SKIP() << "the peak is not measured in this build";
    // Two blocks one after the other hold one block at a time; two at once hold both, and a
    // thread's block counts as the main thread's does.
    const std::size_t one_after_another = allocation_peak([] {
        { std::vector<char> a(kBlock, 1); }
        { std::vector<char> b(kBlock, 1); }
    });
    const std::size_t together = allocation_peak([] {
        std::vector<char> a(kBlock, 1);
        std::thread([] { std::vector<char> b(kBlock, 1); }).join();
    });
    EXPECT_GE(one_after_another, kBlock);
    EXPECT_LT(one_after_another, 2 * kBlock);
    EXPECT_GE(together, 2 * kBlock);
    EXPECT_LT(together, 3 * kBlock);
}

// What the work kept is its own thread's: a block another thread makes and keeps (as a library's
// audio thread may) counts in the peak but not in what the work left held.
TEST(AllocationPeak, WhatTheWorkKeptIsItsOwnThreads) {
    if (!allocation_peak_measurable())
        GTEST_SKIP() << "the peak is not measured in this build";
    std::vector<char> mine;
    std::vector<char>* others = nullptr;
    const AllocationCount count = allocation_count([&] {
        mine.assign(kBlock, 1);
        std::thread([&] { others = new std::vector<char>(kBlock, 1); }).join();
    });
    delete others;
    EXPECT_GE(count.peak, 2 * kBlock);
    EXPECT_GE(count.kept, static_cast<long long>(kBlock));
    EXPECT_LT(count.kept, static_cast<long long>(2 * kBlock));
}

}  // namespace
