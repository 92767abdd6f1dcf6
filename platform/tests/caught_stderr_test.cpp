/*
 * Checks that run_catching_stderr runs its callable once, returns what reached standard error as
 * one line, and restores the stream.
 */
#include "platform/caught_stderr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

TEST(CaughtStderr, CatchesWhatIsWrittenInOneLineAndPutsStandardErrorBack) {
    // This outer capture stands in for the real standard error, so finding only "after" there
    // shows that nothing caught leaked through.
    testing::internal::CaptureStderr();
    const std::string caught = run_catching_stderr([] {
        std::fprintf(stderr, "libpng error: IHDR: CRC error\n");
        const char raw[] = "written past stdio\n";
        EXPECT_EQ(static_cast<ssize_t>(sizeof raw - 1), ::write(2, raw, sizeof raw - 1));
    });
    std::fprintf(stderr, "after\n");
    EXPECT_EQ("after\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ("libpng error: IHDR: CRC error; written past stdio", caught);
}

TEST(CaughtStderr, NothingWrittenGivesAnEmptyText) {
    int runs = 0;
    EXPECT_EQ("", run_catching_stderr([&] { ++runs; }));
    EXPECT_EQ(1, runs);
}

}  // namespace
