/*
 * Checks the joystick events made for pad buttons, first as plain values and then after a trip
 * through SDL's queue. Both tests share one table of presses and releases.
 */
#include "platform/pad_button_event.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/pad_buttons.h"

namespace {

struct ButtonCase {
    int button;
    bool pressed;
    Uint8 type;
    Uint8 state;
};

const ButtonCase kCases[] = {
    {kPadUp, true, SDL_JOYBUTTONDOWN, SDL_PRESSED},
    {kPadStart, false, SDL_JOYBUTTONUP, SDL_RELEASED},
    {kPadStickPressed, true, SDL_JOYBUTTONDOWN, SDL_PRESSED},
};

TEST(PadButtonEvent, IsJoystickZerosButtonWithTheMatchingState) {
    for (const ButtonCase& c : kCases) {
        const SDL_Event event = pad_button_event(c.button, c.pressed);
        EXPECT_EQ(c.type, event.type) << c.button;
        EXPECT_EQ(0, event.jbutton.which) << c.button;
        EXPECT_EQ(c.button, event.jbutton.button) << c.button;
        EXPECT_EQ(c.state, event.jbutton.state) << c.button;
    }
}

TEST(PadButtonEvent, PushQueuesTheEventsInOrder) {
    // In SDL 1.2 the event queue runs only once video is initialised.
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_Event stale;
    // Starting video can queue events of its own; they are removed so that the first one read
    // below is the first one pushed.
    while (SDL_PeepEvents(&stale, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
    }
    for (const ButtonCase& c : kCases)
        EXPECT_EQ(0, push_pad_button_event(c.button, c.pressed));
    for (const ButtonCase& c : kCases) {
        SDL_Event event;
        // SDL_GETEVENT takes the event off the queue, so each pass sees the next one and the order
        // is checked as well.
        ASSERT_EQ(1, SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS));
        EXPECT_EQ(c.type, event.type);
        EXPECT_EQ(c.button, event.jbutton.button);
        EXPECT_EQ(c.state, event.jbutton.state);
    }
    SDL_Quit();
}

}  // namespace
