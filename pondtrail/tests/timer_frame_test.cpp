/*
 * Checks the timer and the work end_frame does at the end of each frame: flip, wait, count, poll
 * the buttons and adjust the music volume. FakeSystem stands in for the clock, so a test sets the
 * time or the work a frame takes and reads back exact times and delay counts without really
 * waiting. The buttons, the volume and the frame counter are globals that end_frame changes.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "buttons.h"
#include "game_fixture.h"
#include "system.h"
#include "timer.h"

namespace {

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        clear_buttons();
        FakeSystem::install();
        // The volume is global and outlives a test, so it is set to the 25 that the volume tests
        // count from, and put back in TearDown.
        music_volume = 25;
    }
    void TearDown() override {
        clear_buttons();
        FakeSystem::uninstall();
        music_volume = 25;
    }
};

TEST_F(FrameTest, TimerCountsFromItsStartAndIsZeroWhenNotStarted) {
    Timer timer;
    EXPECT_EQ(0, timer.started);
    EXPECT_EQ(0u, timer.start_ticks);
    FakeSystem::now = 5000;
    EXPECT_EQ(0u, timer.get_ticks());
    timer.start();
    FakeSystem::now = 5025;
    EXPECT_EQ(25u, timer.get_ticks());
    timer.reset();
    EXPECT_EQ(0u, timer.get_ticks());
    EXPECT_EQ(0u, timer.start_ticks);
}

TEST_F(FrameTest, TimerSurvivesTheTickCountWrapping) {
    Timer timer;
    FakeSystem::now = 0xFFFFFFF0u;
    timer.start();
    FakeSystem::now = 0x10u;
    // Unsigned subtraction wraps as the clock does: 0x10 - 0xFFFFFFF0 is 0x20, so 32 ms have
    // passed.
    EXPECT_EQ(0x20u, timer.get_ticks());
}

TEST_F(FrameTest, ShortFrameWaitsUntil33MillisecondsHavePassed) {
    const uint32_t frame_start = FakeSystem::now;
    FakeSystem::work_per_frame = 10;
    end_frame();
    // The flip comes first, then the wait in 1 ms steps.
    EXPECT_EQ(frame_start + 10, FakeSystem::flip_time);
    EXPECT_EQ(frame_start + 33, FakeSystem::now);
    // One call for each millisecond from 10 up to 33.
    EXPECT_EQ(23u, FakeSystem::delay_calls);
    // The next frame is measured from the end of this wait.
    EXPECT_EQ(frame_start + 33, frame_timer.start_ticks);
}

TEST_F(FrameTest, LongFrameDoesNotWait) {
    const uint32_t frame_start = FakeSystem::now;
    FakeSystem::work_per_frame = 50;
    end_frame();
    EXPECT_EQ(0u, FakeSystem::delay_calls);
    EXPECT_EQ(frame_start + 50, FakeSystem::now);
    // The next frame starts at the late end of this one, so the 17 ms of overrun are not made up
    // by shortening later frames.
    EXPECT_EQ(frame_start + 50, frame_timer.start_ticks);
}

TEST_F(FrameTest, FrameOfExactly33MillisecondsDoesNotWait) {
    FakeSystem::work_per_frame = 33;
    end_frame();
    EXPECT_EQ(0u, FakeSystem::delay_calls);
    // The timer restarted at the end of the first frame, so this one has 32 ms of its own and
    // needs a single 1 ms wait.
    FakeSystem::work_per_frame = 32;
    end_frame();
    EXPECT_EQ(1u, FakeSystem::delay_calls);
}

TEST_F(FrameTest, EveryFrameIsCounted) {
    // Nothing here resets the counter between tests, so only the difference is checked.
    const uint32_t before = frame_count;
    for (int i = 0; i < 3; ++i)
        end_frame();
    EXPECT_EQ(before + 3, frame_count);
}

TEST_F(FrameTest, EndFramePollsTheButtonsAfterTheFlip) {
    FakeSystem::script = {{1, kPadA, true}};
    end_frame();
    EXPECT_EQ(1, button_held[kPadA]);
    EXPECT_EQ(1, any_button);
}

TEST_F(FrameTest, HoldingVolumeUpRaisesTheMusicBy5EachFrame) {
    push_button(kPadVolumeUp, true);
    const int expected[] = {30, 35, 40, 45};
    for (int volume : expected) {
        end_frame();
        EXPECT_EQ(volume, music_volume);
        // An argument of -1 asks SDL_mixer for its current volume without changing it, which shows
        // that the new value was passed on.
        EXPECT_EQ(volume, Mix_VolumeMusic(-1));
    }
}

TEST_F(FrameTest, VolumeStopsAt100And0) {
    music_volume = 95;
    push_button(kPadVolumeUp, true);
    end_frame();
    EXPECT_EQ(100, music_volume);
    end_frame();
    EXPECT_EQ(100, music_volume);
    // Volume up must be released first, or the two buttons would cancel out and the volume would
    // stay at 5.
    push_button(kPadVolumeUp, false);
    music_volume = 5;
    push_button(kPadVolumeDown, true);
    end_frame();
    EXPECT_EQ(0, music_volume);
    end_frame();
    EXPECT_EQ(0, music_volume);
}

TEST_F(FrameTest, BothVolumeButtonsCancelOut) {
    push_button(kPadVolumeUp, true);
    push_button(kPadVolumeDown, true);
    end_frame();
    EXPECT_EQ(25, music_volume);
}

}  // namespace
