#include "framework/frame_pacer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

uint32_t fake_now = 0;
uint32_t fake_ticks() {
    return fake_now;
}

class FramePacer : public testing::Test {
protected:
    void SetUp() override {
        saved_clock = frame_clock;
        frame_clock = Clock{fake_ticks, nullptr};  // the pacer never sleeps
        frame_ticks = 0;
        next_frame_ticks = 0;
    }
    void TearDown() override { frame_clock = saved_clock; }

    Clock saved_clock{};
};

TEST_F(FramePacer, FramesOf20MsWithAPeriodOf55WaitEverySecondFrame) {
    // Each frame works 20 ms and then waits what the pacer returned.
    const std::vector<std::pair<uint32_t, uint32_t>> calls = {{20, 0},   {40, 35}, {95, 0},
                                                              {115, 35}, {170, 0}, {190, 35}};
    for (const auto& [now, wait] : calls) {
        fake_now = now;
        EXPECT_EQ(wait, frame_pace(55)) << "call at " << now;
        EXPECT_EQ(now, frame_ticks);
    }
    EXPECT_EQ(225u, next_frame_ticks);
}

// Frames that cost (next to) nothing go two to a period: the frame after a waited one finds the
// deadline reached and goes at once. The frame benchmark's model of frame_pace counts on it.
TEST_F(FramePacer, FramesThatTakeNoTimeGoTwoInEachPeriod) {
    for (const int32_t period : {55, 83}) {
        SCOPED_TRACE(period);
        fake_now = 1000;
        next_frame_ticks = 0;
        int frames = 0;
        while (fake_now < 1000u + 10 * static_cast<uint32_t>(period)) {
            ++frames;
            fake_now += frame_pace(period);
        }
        EXPECT_EQ(20, frames);
    }
}

TEST_F(FramePacer, TheFirstCallNeverWaitsAndSetsTheDeadlineOnePeriodAhead) {
    fake_now = 1000;
    EXPECT_EQ(0u, frame_pace(83));
    EXPECT_EQ(1083u, next_frame_ticks);
    EXPECT_EQ(1000u, frame_ticks);
}

TEST_F(FramePacer, ACallExactlyAtTheDeadlineSetsTheNextOne) {
    next_frame_ticks = 500;
    fake_now = 500;
    EXPECT_EQ(0u, frame_pace(55));
    EXPECT_EQ(555u, next_frame_ticks);
}

TEST_F(FramePacer, SlowFramesNeverWait) {
    for (uint32_t now = 60; now <= 600; now += 60) {
        fake_now = now;
        EXPECT_EQ(0u, frame_pace(55)) << "call at " << now;
        EXPECT_EQ(now + 55, next_frame_ticks);
    }
}

TEST_F(FramePacer, TheDeadlineStaysWhileCallsComeBeforeIt) {
    next_frame_ticks = 300;
    fake_now = 100;
    EXPECT_EQ(200u, frame_pace(55));
    fake_now = 250;
    EXPECT_EQ(50u, frame_pace(10));
    EXPECT_EQ(300u, next_frame_ticks);
}

TEST_F(FramePacer, ComparesTheClockUnsigned) {
    // A deadline that wrapped past 2^32 lies "before" a clock near the top: no wait, new deadline.
    next_frame_ticks = 20;
    fake_now = 0xfffffff0u;
    EXPECT_EQ(0u, frame_pace(55));
    EXPECT_EQ(0xfffffff0u + 55u, next_frame_ticks);
}

TEST(FramePacerClock, ReadsSdlsClockByDefault) {
    ASSERT_EQ(0, SDL_Init(SDL_INIT_TIMER));
    SDL_Delay(20);
    const uint32_t before = SDL_GetTicks();
    next_frame_ticks = 0;
    EXPECT_EQ(0u, frame_pace(55));
    const uint32_t after = SDL_GetTicks();
    EXPECT_GE(frame_ticks, before);
    EXPECT_LE(frame_ticks, after);
    EXPECT_EQ(frame_ticks + 55, next_frame_ticks);
    next_frame_ticks = 0;
    SDL_Quit();
}

}  // namespace
