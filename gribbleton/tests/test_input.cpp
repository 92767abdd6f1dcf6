#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/frame_pacer.h"
#include "framework/keypad_direction.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "input.h"
#include "message_log.h"
#include "pad_events.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "sprite_types.h"
#include "tests/support/close_button.h"

namespace {

class InputTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        screen = surface();
        frog_table[0].state = kStateStanding;
        frog_table[0].dir = kKeypadRight;
    }

    // Presses pushed one by one from another thread, each after the previous one was taken,
    // for the waits of the help sequence.
    void press_later(int count) {
        helper_ = std::thread([count] {
            for (int i = 0; i < count; ++i) {
                while (pending_events() > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                push_pad_button(kPadB);
            }
        });
    }
    void TearDown() override {
        if (helper_.joinable())
            helper_.join();
        GameTest::TearDown();
    }

    std::thread helper_;
};

TEST_F(InputTest, LThenRInOneFrameQuits) {
    push_pad_button(kPadL);
    push_pad_button(kPadR);
    EXPECT_EQ(1, game_input());
}

TEST_F(InputTest, LAloneClearsTheLogAndTheFireFlag) {
    message_log_add("old line");
    fire_flag = 1;
    push_pad_button(kPadL);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(1, message_log_find("old line"));
    EXPECT_EQ(0, fire_flag);
}

TEST_F(InputTest, LReleasedBeforeRShowsTheHelpInsteadOfQuitting) {
    push_pad_button(kPadL);
    push_pad_button(kPadL, false);
    push_pad_button(kPadR);
    press_later(3);  // the three waits of the help sequence
    paused = 1;
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(0, paused);
    EXPECT_EQ(252, fixture::pixel_at(surface(), 10, 10));  // the help ends on the sky colour
}

TEST_F(InputTest, LAndRAcrossTwoFramesDoNotQuit) {
    push_pad_button(kPadL);
    EXPECT_EQ(0, game_input());
    push_pad_button(kPadR);
    press_later(3);
    EXPECT_EQ(0, game_input());
}

TEST_F(InputTest, WindowClosedQuits) {
    push_event_of_type(SDL_QUIT);
    EXPECT_EQ(1, game_input());
}

// The desktop window's close button quits play also when a wait (of the help R opened) took its
// quit event: the events after it are left.
TEST_F(InputTest, TheWindowsCloseButtonQuitsEvenWhenAWaitTookItsQuitEvent) {
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 8, 0));
    press_close_button();
    SDL_Event taken;
    ASSERT_EQ(1, SDL_PeepEvents(&taken, 1, SDL_GETEVENT, SDL_QUITMASK));
    panel_visible = 0;
    push_pad_button(kPadStart);
    EXPECT_EQ(1, game_input());
    EXPECT_EQ(0, panel_visible);
    EXPECT_EQ(1, pending_events());
}

TEST_F(InputTest, XStepsTheWeaponDownOncePerPressAndNotWhileFiring) {
    push_pad_button(kPadX);
    push_pad_button(kPadX, false);
    push_pad_button(kPadX);
    game_input();
    EXPECT_EQ(-2, weapon);
    push_pad_button(kPadX, false);
    push_pad_button(kPadA);
    push_pad_button(kPadX);
    game_input();
    EXPECT_EQ(-2, weapon);
    EXPECT_EQ(0, fire_flag);
    EXPECT_EQ(1, fire_latch);
}

TEST_F(InputTest, FireCountsTheLatchAndSetsTheFlag) {
    push_pad_button(kPadA);
    push_pad_button(kPadStickPressed);
    game_input();
    EXPECT_EQ(2, fire_latch);
    EXPECT_EQ(1, fire_flag);
    push_pad_button(kPadY, false);
    game_input();
    EXPECT_EQ(0, fire_latch);
}

TEST_F(InputTest, SelectTogglesThePauseAndReleasesOfFireButtonsEndIt) {
    const struct { int16_t before, after; } toggles[] = {{0, 1}, {1, 0}, {2, 0}};
    for (auto t : toggles) {
        paused = t.before;
        push_pad_button(kPadSelect);
        game_input();
        EXPECT_EQ(t.after, paused) << t.before;
    }
    for (int button : {kPadA, kPadB, kPadX, kPadY}) {
        paused = 1;
        push_pad_button(button, false);
        game_input();
        EXPECT_EQ(0, paused) << button;
    }
    paused = 1;
    push_pad_button(kPadStart, false);
    push_pad_button(kPadLeft, false);
    game_input();
    EXPECT_EQ(1, paused);
}

TEST_F(InputTest, DirectionsSetTheMoveMode) {
    const struct {
        int button;
        int16_t mode;
    } cases[] = {{kPadUp, 2},   {kPadUpLeft, 2},    {kPadLeft, 3},  {kPadDownLeft, 2},
                 {kPadDown, 2}, {kPadDownRight, 2}, {kPadRight, 3}, {kPadUpRight, 2}};
    for (auto c : cases) {
        move_mode = 0;
        push_pad_button(c.button);
        game_input();
        EXPECT_EQ(c.mode, move_mode) << c.button;
    }
}

TEST_F(InputTest, DownMakesThePlayerStand) {
    frog_table[0].state = kStateMoving;
    frog_table[0].speed = 4;
    push_pad_button(kPadDown);
    game_input();
    EXPECT_EQ(kStateStanding, frog_table[0].state);
    EXPECT_EQ(0, frog_table[0].speed);
}

TEST_F(InputTest, VolumeButtonsStepByEight) {
    sound_volume = 16;
    push_pad_button(kPadVolumeUp);
    push_pad_button(kPadVolumeUp);
    push_pad_button(kPadVolumeDown);
    game_input();
    EXPECT_EQ(24, sound_volume);
}

TEST_F(InputTest, StartBelowLevelEightResetsTheFrogsInPlay) {
    frog_count = 3;
    level_number = 3;
    panel_visible = 0;
    frog_table[1].state = kStateDead;
    frog_table[1].energy = 5;
    push_pad_button(kPadStart);
    game_input();
    EXPECT_EQ(1, panel_visible);
    EXPECT_EQ(3, level_number);
    EXPECT_EQ(-1, survivor);
    EXPECT_EQ(kStateReset, frog_table[1].state);
    EXPECT_EQ(5998, frog_table[1].energy);
}

TEST_F(InputTest, KeysAndMouseArePassedOverDuringPlay) {
    push_key_press(SDLK_RETURN);
    push_event_of_type(SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(0, pending_events());
}

class WaitButtonTest : public InputTest {};

TEST_F(WaitButtonTest, MouseClickEndsTheWaitAfterTheQueueEmpties) {
    paused = 1;
    push_pad_button(kPadLeft);      // directions are passed over
    push_pad_button(kPadA, false);  // so are releases
    push_event_of_type(SDL_MOUSEBUTTONDOWN);
    push_pad_button(kPadVolumeUp);  // taken after the accepted press: the queue empties first
    sound_volume = 16;
    wait_button();
    EXPECT_EQ(0, paused);
    EXPECT_EQ(0, pending_events());
    EXPECT_EQ(24, sound_volume);
}

TEST_F(WaitButtonTest, DirectionsReleasesAndQuitDoNotEndTheWait) {
    push_pad_button(kPadUp);
    push_pad_button(kPadStart, false);
    push_event_of_type(SDL_QUIT);
    push_key_press(SDLK_f);  // the full-screen switch is not a press
    const auto start = std::chrono::steady_clock::now();
    helper_ = std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        push_pad_button(kPadSelect);
    });
    wait_button();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
}

// The wait sleeps 1 ms on frame_clock at each empty poll until a press comes, and not once the
// press is taken and the queue is empty.
std::vector<uint32_t> wait_sleeps;
uint32_t no_ticks() {
    return 0;
}
void sleep_then_press(uint32_t ms) {
    wait_sleeps.push_back(ms);
    if (wait_sleeps.size() == 3)
        push_pad_button(kPadB);
}

TEST_F(WaitButtonTest, EmptyQueueSleepsAMillisecondBeforeTheNextPoll) {
    wait_sleeps.clear();
    frame_clock = Clock{no_ticks, sleep_then_press};
    push_pad_button(kPadLeft);  // passed over: the queue is then empty
    // A wait that never sleeps would never see the press: a press from here ends it after a
    // while, and the test fails on the sleeps instead of hanging.
    std::atomic<bool> returned{false};
    helper_ = std::thread([&returned] {
        for (int i = 0; i < 200 && !returned; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!returned)
            push_pad_button(kPadB);
    });
    wait_button();
    returned = true;
    EXPECT_EQ((std::vector<uint32_t>{1, 1, 1}), wait_sleeps);
    EXPECT_EQ(0, pending_events());
}

TEST_F(WaitButtonTest, AcceptedButtons) {
    for (int button : {8, 9, 10, 11, 12, 13, 14, 15, 18}) {
        push_pad_button(button);
        wait_button();  // returns: the press is accepted
        EXPECT_EQ(0, pending_events());
    }
    push_key_press(SDLK_z);
    wait_button();
}

// Once the desktop window's close button has been pressed every wait ends at once, without a
// press, so the game goes on to its end; the quit event itself is passed over as before.
TEST_F(WaitButtonTest, TheWindowsCloseButtonEndsEveryWait) {
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 8, 0));
    push_pad_button(kPadUp);
    press_close_button();
    wait_button();
    wait_button();                   // the next wait too
    EXPECT_EQ(2, pending_events());  // nothing more is taken
}

}  // namespace
