#include "platform/pad_standin.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// SDL's dummy video driver delivers no keyboard events, so the tests hand key events to the
// installed filter the way SDL 1.2 does while it pumps events: the event is queued only when
// the filter returns 1.
void deliver(SDL_Event event) {
    SDL_EventFilter filter = SDL_GetEventFilter();
    if (filter == nullptr || filter(&event) != 0)
        SDL_PushEvent(&event);
}

void key(SDLKey sym, bool pressed) {
    SDL_Event event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    deliver(event);
}

// The queue, drained, one word per event: "down 7", "up 0", "key f", "keyup f", "mouse".
std::vector<std::string> drain_queue() {
    std::vector<std::string> result;
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            EXPECT_EQ(0, event.jbutton.which);
            EXPECT_EQ(event.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED,
                      event.jbutton.state);
            result.push_back((event.type == SDL_JOYBUTTONDOWN ? "down " : "up ") +
                             std::to_string(event.jbutton.button));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            result.push_back((event.type == SDL_KEYDOWN ? "key " : "keyup ") +
                             std::string(SDL_GetKeyName(event.key.keysym.sym)));
            break;
        default: result.push_back("type " + std::to_string(event.type)); break;
        }
    }
    return result;
}

using Events = std::vector<std::string>;

class PadStandin : public testing::Test {
protected:
    void SetUp() override {
        // Without the joystick subsystem SDL reports no joystick, so the keyboard stands in.
        ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
        drain_queue();
    }
    void TearDown() override {
        pad_standin_stop();
        SDL_SetEventFilter(nullptr);
        SDL_EventState(SDL_JOYBUTTONDOWN, SDL_ENABLE);
        SDL_EventState(SDL_JOYBUTTONUP, SDL_ENABLE);
        SDL_Quit();
    }
};

TEST_F(PadStandin, ReplacesMappedKeysByButtonEventsInOrder) {
    pad_standin_start();
    ASSERT_TRUE(pad_standin_active());
    key(SDLK_UP, true);
    key(SDLK_f, true);
    key(SDLK_RIGHT, true);
    key(SDLK_f, false);
    key(SDLK_UP, false);
    key(SDLK_r, true);
    key(SDLK_RETURN, true);
    key(SDLK_RETURN, true);  // a repeat
    key(SDLK_RIGHT, false);
    key(SDLK_RETURN, false);
    EXPECT_EQ((Events{"down 0", "key f", "up 0", "down 7", "keyup f", "up 7", "down 6", "key r",
                      "down 8", "up 6", "up 8"}),
              drain_queue());
}

TEST_F(PadStandin, HeldButtonsFollowTheKeys) {
    pad_standin_start();
    key(SDLK_DOWN, true);
    key(SDLK_LEFT, true);
    key(SDLK_KP5, true);
    for (int button = 0; button < 19; ++button) {
        EXPECT_EQ(button == 3 || button == 18 ? 1 : 0, pad_button_held(button)) << button;
    }
    key(SDLK_DOWN, false);
    EXPECT_EQ(1, pad_button_held(2));
    EXPECT_EQ(0, pad_button_held(3));
    EXPECT_EQ(0, pad_button_held(-1));
    EXPECT_EQ(0, pad_button_held(19));
}

// A game that reads the pad only as button states switches the button events off, as it would
// for a real joystick; the keys still move the held states and fill no queue.
TEST_F(PadStandin, IgnoredButtonEventsAreNotQueued) {
    SDL_EventState(SDL_JOYBUTTONDOWN, SDL_IGNORE);
    SDL_EventState(SDL_JOYBUTTONUP, SDL_IGNORE);
    pad_standin_start();
    key(SDLK_a, true);
    key(SDLK_UP, true);
    key(SDLK_RIGHT, true);
    EXPECT_EQ(1, pad_button_held(12));
    EXPECT_EQ(1, pad_button_held(7));
    EXPECT_EQ(Events{}, drain_queue());
}

int drop_mouse_buttons(const SDL_Event* event) {
    return event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_JOYBUTTONDOWN ? 0 : 1;
}

TEST_F(PadStandin, KeepsTheGamesOwnFilter) {
    SDL_SetEventFilter(drop_mouse_buttons);
    pad_standin_start();
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    deliver(mouse);
    key(SDLK_x, true);
    key(SDLK_x, false);
    key(SDLK_f, true);
    EXPECT_EQ((Events{"up 14", "key f"}), drain_queue());
    pad_standin_stop();
    EXPECT_EQ(drop_mouse_buttons, SDL_GetEventFilter());
    EXPECT_FALSE(pad_standin_active());
}

TEST_F(PadStandin, TheGamesOwnKeysStayKeysEvenWhenMapped) {
    pad_standin_start({SDLK_b, SDLK_f});
    key(SDLK_b, true);
    key(SDLK_a, true);
    key(SDLK_b, false);
    EXPECT_EQ(0, pad_button_held(13));
    EXPECT_EQ((Events{"key b", "down 12", "keyup b"}), drain_queue());
}

TEST_F(PadStandin, StartsOnce) {
    pad_standin_start();
    key(SDLK_b, true);
    pad_standin_start();
    EXPECT_EQ(1, pad_button_held(13));
    key(SDLK_b, false);
    EXPECT_EQ((Events{"down 13", "up 13"}), drain_queue());
}

TEST_F(PadStandin, StopsAndStartsAfresh) {
    pad_standin_start();
    key(SDLK_y, true);
    EXPECT_EQ(Events{"down 15"}, drain_queue());
    pad_standin_stop();
    EXPECT_EQ(nullptr, SDL_GetEventFilter());
    EXPECT_EQ(0, pad_button_held(15));
    key(SDLK_y, false);
    EXPECT_EQ(Events{"keyup y"}, drain_queue());
    pad_standin_start();
    EXPECT_EQ(0, pad_button_held(15));
}

}  // namespace
