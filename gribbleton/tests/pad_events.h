// Test support: pad and other events pushed into SDL's queue.
#pragma once

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/pad_button_event.h"

// A failed ASSERT_EQ returns from this helper only: the test is marked failed, but the caller runs
// on.
inline void push_pad_button(int button, bool pressed = true) {
    ASSERT_EQ(0, push_pad_button_event(button, pressed));
}

inline void push_event_of_type(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEBUTTONDOWN) {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
    }
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

inline void push_key_press(SDLKey key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    ASSERT_EQ(0, SDL_PushEvent(&event));
}

// Peeking leaves the events in the queue, so the count can be taken repeatedly; with more than 64
// waiting, the result stays at 64.
inline int pending_events() {
    SDL_Event events[64];
    return SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_ALLEVENTS);
}
