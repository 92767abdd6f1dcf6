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

}  // namespace
