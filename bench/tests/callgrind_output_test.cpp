#include "bench/runner/callgrind_output.h"

#include <gtest/gtest.h>

namespace {

TEST(CallgrindOutput, TakesTheTotalsLine) {
    const std::string text =
        "# callgrind format\n"
        "version: 1\n"
        "events: Ir\n"
        "summary: 999\n"
        "fn=(1) main\n"
        "16 7\n"
        "totals: 123456789\n";
    EXPECT_EQ(123456789, callgrind_total(text));
}

TEST(CallgrindOutput, FallsBackOnTheSummaryLine) {
    EXPECT_EQ(4242, callgrind_total("events: Ir\nsummary: 4242\nfn=(1) f\n"));
}

TEST(CallgrindOutput, NoCountWithoutEitherLine) {
    EXPECT_EQ(-1, callgrind_total(""));
    EXPECT_EQ(-1, callgrind_total("events: Ir\nfn=(1) f\n3 totals: 7\n"));
    EXPECT_EQ(-1, callgrind_total("totals: many\n"));
}

}  // namespace
