/*
 * Checks the reading of callgrind's text on small samples written by hand: the program's total,
 * and the summed inclusive cost of the calls to one function. Expected sums are spelled out call
 * by call, so a missed or doubled call shows.
 */
#include "bench/runner/callgrind_output.h"

#include <gtest/gtest.h>

namespace {

TEST(CallgrindOutput, TakesTheTotalsLine) {
    // The summary differs from the totals, so taking the wrong line would give 999.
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
    // Here "totals:" stands in the middle of a line, which must not count; below, its value is no
    // number.
    EXPECT_EQ(-1, callgrind_total("events: Ir\nfn=(1) f\n3 totals: 7\n"));
    EXPECT_EQ(-1, callgrind_total("totals: many\n"));
}

// Two calls to the flip from the frame's end (one with a compressed position), one from
// elsewhere, and a call to another function in between: every call's inclusive cost counts.
const char kThreadOutput[] =
    "# callgrind format\n"
    "version: 1\n"
    "positions: line\n"
    "events: Ir\n"
    "fl=(1) frame_bench.cpp\n"
    "fn=(1) bench_frame_end\n"
    "10 4\n"
    "cfn=(2) bench_flip_to_16_bits\n"
    "calls=3 20\n"
    "12 1500\n"
    "cfn=(3) SDL_BlitSurface\n"
    "calls=1 0\n"
    "+2 700\n"
    "cfn=(2)\n"
    "calls=1 20\n"
    "+1 480\n"
    "fn=(2)\n"
    "20 9\n"
    "cfn=(3)\n"
    "calls=4 0\n"
    "21 1900\n"
    "fn=(4) other\n"
    "cfn=(2)\n"
    "calls=1 20\n"
    "* 20\n"
    "totals: 999999\n";

// "cfn=(2)" without a name refers back to the name given earlier with that number. The 9 under
// "fn=(2)" is the function's own cost, not a call's, and stays out of the 2000.
TEST(CallgrindOutput, SumsTheInclusiveCostOfEveryCallToAFunction) {
    EXPECT_EQ(1500 + 480 + 20, callgrind_inclusive(kThreadOutput, "bench_flip_to_16_bits"));
    EXPECT_EQ(700 + 1900, callgrind_inclusive(kThreadOutput, "SDL_BlitSurface"));
    EXPECT_EQ(0, callgrind_inclusive(kThreadOutput, "bench_frame_end"));  // never called
    EXPECT_EQ(0, callgrind_inclusive(kThreadOutput, "bench_flip"));       // whole names only
}

TEST(CallgrindOutput, ReadsTheCostAfterEveryPositionColumn) {
    const std::string text =
        "positions: instr line\n"
        "fn=(1) f\n"
        "cfn=(2) g\n"
        "calls=1 0x40 7\n"
        "0x10 5 321\n";
    // With two position columns the cost is the third number, after 0x10 and 5.
    EXPECT_EQ(321, callgrind_inclusive(text, "g"));
    // A call whose cost is missing gives -1, unlike the 0 of a function never called.
    EXPECT_EQ(-1, callgrind_inclusive("fn=(1) f\ncfn=(2) g\ncalls=1 0\n5\n", "g"));
}

}  // namespace
