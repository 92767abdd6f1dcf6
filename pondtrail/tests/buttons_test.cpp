/*
 * Queues joystick button events, lets poll_buttons take them from SDL's queue, and checks the two
 * globals they change: the button_held flags and any_button. Each test starts and ends with
 * clear_buttons, because that state outlives a test. A press or release shows in the flags after
 * the next poll.
 */
#include <gtest/gtest.h>

#include "buttons.h"
#include "game_fixture.h"

namespace {

class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        clear_buttons();
    }
    void TearDown() override { clear_buttons(); }
};

TEST_F(ButtonsTest, PressSetsTheFlagAndReleaseClearsIt) {
    push_button(kPadB, true);
    poll_buttons();
    EXPECT_EQ(1, button_held[kPadB]);
    EXPECT_EQ(1, any_button);
    push_button(kPadB, false);
    poll_buttons();
    EXPECT_EQ(0, button_held[kPadB]);
    EXPECT_EQ(0, any_button);
}

// any_button follows the last event taken and is not the sum of the held flags: A down, B down, B
// up leaves it 0 while A's own flag stays 1.
TEST_F(ButtonsTest, ReleasingOneButtonClearsAnyButtonWhileAnotherIsHeld) {
    push_button(kPadA, true);
    push_button(kPadB, true);
    push_button(kPadB, false);
    poll_buttons();
    EXPECT_EQ(1, button_held[kPadA]);
    EXPECT_EQ(0, button_held[kPadB]);
    EXPECT_EQ(0, any_button);
}

TEST_F(ButtonsTest, AllPendingEventsAreTakenInOnePoll) {
    for (int b = 0; b < kButtonCount; ++b)
        push_button(b, true);
    poll_buttons();
    for (int b = 0; b < kButtonCount; ++b)
        EXPECT_EQ(1, button_held[b]) << "button " << b;
    // SDL_PollEvent returns 0 on an empty queue, so one poll took every press.
    SDL_Event event;
    EXPECT_EQ(0, SDL_PollEvent(&event));
}

TEST_F(ButtonsTest, ButtonsBeyond18OnlyMoveAnyButton) {
    push_button(19, true);
    poll_buttons();
    EXPECT_EQ(1, any_button);
    for (int b = 0; b < kButtonCount; ++b)
        EXPECT_EQ(0, button_held[b]);
    push_button(kPadA, true);
    push_button(25, false);
    poll_buttons();
    EXPECT_EQ(1, button_held[kPadA]);
    EXPECT_EQ(0, any_button);
}

TEST_F(ButtonsTest, OtherEventsAreDroppedWithoutEffect) {
    push_button(kPadX, true);
    poll_buttons();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event key{};
    // A key release is used because, mistaken for a button release, it would clear any_button.
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    poll_buttons();
    EXPECT_EQ(1, button_held[kPadX]);
    EXPECT_EQ(1, any_button);
    SDL_Event event;
    EXPECT_EQ(0, SDL_PollEvent(&event));
}

}  // namespace
