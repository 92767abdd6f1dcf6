/*
 * Checks the timer and the start-up waits on a fake clock, which moves only when a test adds to
 * FakeClock::now or when the code under test sleeps, so the times can be compared exactly.
 */
#include <gtest/gtest.h>

#include "assets.h"
#include "input.h"
#include "quindo_test_support.h"
#include "tests/support/close_button.h"
#include "timer.h"

namespace {

class QuindoTimer : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        // A start other than 0 shows up a timer that returns the clock itself instead of the time
        // since start().
        FakeClock::install(5000);
    }
    void TearDown() override { stop_test_game(); }
};

TEST_F(QuindoTimer, MeasuresPausesAndResumes) {
    Timer timer;
    EXPECT_EQ(0, timer.get_ticks()) << "not started";
    timer.start();
    FakeClock::now += 250;
    EXPECT_EQ(250, timer.get_ticks());
    timer.pause();
    FakeClock::now += 1000;
    EXPECT_TRUE(timer.is_paused());
    EXPECT_EQ(250, timer.get_ticks());
    timer.pause();  // a second pause changes nothing
    EXPECT_EQ(250, timer.get_ticks());
    timer.unpause();
    FakeClock::now += 50;
    // 250 before the pause and 50 after it; the 1000 in between do not count.
    EXPECT_EQ(300, timer.get_ticks());
    timer.stop();
    EXPECT_FALSE(timer.is_started());
    EXPECT_EQ(0, timer.get_ticks());
}

TEST_F(QuindoTimer, StartUpWaitsEndOnWholeSecondsAndSleepInSlices) {
    const struct {
        uint32_t already_passed;  // ms since `since` when the wait begins
        int seconds;
        uint32_t ends_at_or_after;
    } cases[] = {
        {0, 3, 3000},
        {2990, 3, 3000},
        {3000, 3, 3000},  // loading took the whole time: no wait
        {4500, 3, 4500},
    };
    for (const auto& c : cases) {
        // Installing again also sets the count of sleeps back to 0, which the last check relies
        // on.
        FakeClock::install(10000 + c.already_passed);
        wait_whole_seconds(10000, c.seconds);
        EXPECT_GE(FakeClock::now - 10000, c.ends_at_or_after);
        EXPECT_LT(FakeClock::now - 10000, c.ends_at_or_after + 10) << "one slice at most late";
        if (c.already_passed < 3000)
            EXPECT_GT(FakeClock::delays, 0u) << "the wait sleeps instead of spinning";
        else
            EXPECT_EQ(0u, FakeClock::delays);
    }
}

// The desktop window's close button ends the logo's and the splash's waits at once.
TEST_F(QuindoTimer, TheWindowsCloseButtonEndsTheStartUpWaits) {
    FakeClock::install(10000);
    // The press comes during the second sleep, so the wait must end without a third.
    FakeClock::on_delay = [] {
        if (FakeClock::delays == 2)
            press_close_button();
    };
    wait_whole_seconds(10000, 3);
    EXPECT_EQ(2u, FakeClock::delays);
    EXPECT_EQ(1, quit_requested);
    // The quit request is still set, so this wait returns without sleeping at all.
    wait_whole_seconds(FakeClock::now, 3);
    EXPECT_EQ(2u, FakeClock::delays);
}

}  // namespace
