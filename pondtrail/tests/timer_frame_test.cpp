#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "buttons.h"
#include "system.h"
#include "test_support.h"
#include "timer.h"

namespace {

class PondtrailFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        clear_buttons();
        FakeSystem::install();
        music_volume = 25;
    }
    void TearDown() override {
        clear_buttons();
        FakeSystem::uninstall();
        music_volume = 25;
    }
};

TEST_F(PondtrailFrameTest, TimerCountsFromItsStartAndIsZeroWhenNotStarted) {
    Timer timer;
    EXPECT_EQ(timer.started, 0);
    EXPECT_EQ(timer.start_ticks, 0u);
    FakeSystem::now = 5000;
    EXPECT_EQ(timer.get_ticks(), 0u);
    timer.start();
    FakeSystem::now = 5025;
    EXPECT_EQ(timer.get_ticks(), 25u);
    timer.reset();
    EXPECT_EQ(timer.get_ticks(), 0u);
    EXPECT_EQ(timer.start_ticks, 0u);
}

TEST_F(PondtrailFrameTest, TimerSurvivesTheTickCountWrapping) {
    Timer timer;
    FakeSystem::now = 0xFFFFFFF0u;
    timer.start();
    FakeSystem::now = 0x10u;
    EXPECT_EQ(timer.get_ticks(), 0x20u);
}

TEST_F(PondtrailFrameTest, ShortFrameWaitsUntil33MillisecondsHavePassed) {
    const uint32_t frame_start = FakeSystem::now;
    FakeSystem::work_per_frame = 10;
    end_frame();
    // The flip comes first, then the wait in 1 ms steps.
    EXPECT_EQ(FakeSystem::flip_time, frame_start + 10);
    EXPECT_EQ(FakeSystem::now, frame_start + 33);
    EXPECT_EQ(FakeSystem::delay_calls, 23u);
    // The next frame is measured from the end of this wait.
    EXPECT_EQ(frame_timer.start_ticks, frame_start + 33);
}

TEST_F(PondtrailFrameTest, LongFrameDoesNotWait) {
    const uint32_t frame_start = FakeSystem::now;
    FakeSystem::work_per_frame = 50;
    end_frame();
    EXPECT_EQ(FakeSystem::delay_calls, 0u);
    EXPECT_EQ(FakeSystem::now, frame_start + 50);
    EXPECT_EQ(frame_timer.start_ticks, frame_start + 50);
}

TEST_F(PondtrailFrameTest, FrameOfExactly33MillisecondsDoesNotWait) {
    FakeSystem::work_per_frame = 33;
    end_frame();
    EXPECT_EQ(FakeSystem::delay_calls, 0u);
    FakeSystem::work_per_frame = 32;
    end_frame();
    EXPECT_EQ(FakeSystem::delay_calls, 1u);
}

TEST_F(PondtrailFrameTest, EveryFrameIsCounted) {
    const uint32_t before = frame_count;
    for (int i = 0; i < 3; ++i)
        end_frame();
    EXPECT_EQ(frame_count, before + 3);
}

TEST_F(PondtrailFrameTest, EndFramePollsTheButtonsAfterTheFlip) {
    FakeSystem::script = {{1, kPadA, true}};
    end_frame();
    EXPECT_EQ(button_held[kPadA], 1);
    EXPECT_EQ(any_button, 1);
}

TEST_F(PondtrailFrameTest, HoldingVolumeUpRaisesTheMusicBy5EachFrame) {
    push_button(kPadVolumeUp, true);
    const int expected[] = {30, 35, 40, 45};
    for (int volume : expected) {
        end_frame();
        EXPECT_EQ(music_volume, volume);
        EXPECT_EQ(Mix_VolumeMusic(-1), volume);
    }
}

TEST_F(PondtrailFrameTest, VolumeStopsAt100And0) {
    music_volume = 95;
    push_button(kPadVolumeUp, true);
    end_frame();
    EXPECT_EQ(music_volume, 100);
    end_frame();
    EXPECT_EQ(music_volume, 100);
    push_button(kPadVolumeUp, false);
    music_volume = 5;
    push_button(kPadVolumeDown, true);
    end_frame();
    EXPECT_EQ(music_volume, 0);
    end_frame();
    EXPECT_EQ(music_volume, 0);
}

TEST_F(PondtrailFrameTest, BothVolumeButtonsCancelOut) {
    push_button(kPadVolumeUp, true);
    push_button(kPadVolumeDown, true);
    end_frame();
    EXPECT_EQ(music_volume, 25);
}

}  // namespace
