#include <gtest/gtest.h>

#include "buttons.h"
#include "test_support.h"

namespace {

class PondtrailButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        clear_buttons();
    }
    void TearDown() override { clear_buttons(); }
};

TEST_F(PondtrailButtonsTest, PressSetsTheFlagAndReleaseClearsIt) {
    push_button(kPadB, true);
    poll_buttons();
    EXPECT_EQ(button_held[kPadB], 1);
    EXPECT_EQ(any_button, 1);
    push_button(kPadB, false);
    poll_buttons();
    EXPECT_EQ(button_held[kPadB], 0);
    EXPECT_EQ(any_button, 0);
}

TEST_F(PondtrailButtonsTest, ReleasingOneButtonClearsAnyButtonWhileAnotherIsHeld) {
    push_button(kPadA, true);
    push_button(kPadB, true);
    push_button(kPadB, false);
    poll_buttons();
    EXPECT_EQ(button_held[kPadA], 1);
    EXPECT_EQ(button_held[kPadB], 0);
    EXPECT_EQ(any_button, 0);
}

TEST_F(PondtrailButtonsTest, AllPendingEventsAreTakenInOnePoll) {
    for (int b = 0; b < kButtonCount; ++b)
        push_button(b, true);
    poll_buttons();
    for (int b = 0; b < kButtonCount; ++b)
        EXPECT_EQ(button_held[b], 1) << "button " << b;
    SDL_Event event;
    EXPECT_EQ(SDL_PollEvent(&event), 0);
}

TEST_F(PondtrailButtonsTest, ButtonsBeyond18OnlyMoveAnyButton) {
    push_button(19, true);
    poll_buttons();
    EXPECT_EQ(any_button, 1);
    for (int b = 0; b < kButtonCount; ++b)
        EXPECT_EQ(button_held[b], 0);
    push_button(kPadA, true);
    push_button(25, false);
    poll_buttons();
    EXPECT_EQ(button_held[kPadA], 1);
    EXPECT_EQ(any_button, 0);
}

TEST_F(PondtrailButtonsTest, OtherEventsAreDroppedWithoutEffect) {
    push_button(kPadX, true);
    poll_buttons();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SDL_Event key{};
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    poll_buttons();
    EXPECT_EQ(button_held[kPadX], 1);
    EXPECT_EQ(any_button, 1);
    SDL_Event event;
    EXPECT_EQ(SDL_PollEvent(&event), 0);
}

}  // namespace
