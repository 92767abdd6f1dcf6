#include "platform/pad_standin.h"

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/pad_buttons.h"
#include "sdl_events.h"
#include "tests/support/temp_dir.h"

namespace {

class PadStandin : public testing::Test {
protected:
    void SetUp() override {
        // Without the joystick subsystem SDL reports no joystick: the keyboard is the only pad.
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

// Escape stands for L and R together: both presses are queued by one key event, so they reach
// the game in the same poll, and both releases likewise.
TEST_F(PadStandin, EscapeQueuesLAndRTogether) {
    pad_standin_start();
    key(SDLK_ESCAPE, true);
    EXPECT_EQ(1, pad_button_held(kPadL));
    EXPECT_EQ(1, pad_button_held(kPadR));
    EXPECT_EQ((Events{"down 10", "down 11"}), drain_queue());
    key(SDLK_ESCAPE, false);
    EXPECT_EQ(0, pad_button_held(kPadL));
    EXPECT_EQ(0, pad_button_held(kPadR));
    EXPECT_EQ((Events{"up 10", "up 11"}), drain_queue());
}

TEST_F(PadStandin, HeldButtonsFollowTheKeys) {
    pad_standin_start();
    key(SDLK_DOWN, true);
    key(SDLK_LEFT, true);
    key(SDLK_KP5, true);
    for (int button = 0; button < kPadButtonCount; ++button) {
        EXPECT_EQ(button == kPadDownLeft || button == kPadStickPressed ? 1 : 0,
                  pad_button_held(button))
            << button;
    }
    key(SDLK_DOWN, false);
    EXPECT_EQ(1, pad_button_held(kPadLeft));
    EXPECT_EQ(0, pad_button_held(kPadDownLeft));
    EXPECT_EQ(0, pad_button_held(-1));
    EXPECT_EQ(0, pad_button_held(kPadButtonCount));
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
    EXPECT_EQ(1, pad_button_held(kPadA));
    EXPECT_EQ(1, pad_button_held(kPadUpRight));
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
    EXPECT_EQ(0, pad_button_held(kPadB));
    EXPECT_EQ((Events{"key b", "down 12", "keyup b"}), drain_queue());
}

TEST_F(PadStandin, StartsOnce) {
    pad_standin_start();
    key(SDLK_b, true);
    pad_standin_start();
    EXPECT_EQ(1, pad_button_held(kPadB));
    key(SDLK_b, false);
    EXPECT_EQ((Events{"down 13", "up 13"}), drain_queue());
}

TEST_F(PadStandin, StopsAndStartsAfresh) {
    pad_standin_start();
    key(SDLK_y, true);
    EXPECT_EQ(Events{"down 15"}, drain_queue());
    pad_standin_stop();
    EXPECT_EQ(nullptr, SDL_GetEventFilter());
    EXPECT_EQ(0, pad_button_held(kPadY));
    key(SDLK_y, false);
    EXPECT_EQ(Events{"keyup y"}, drain_queue());
    pad_standin_start();
    EXPECT_EQ(0, pad_button_held(kPadY));
}

// Keys pressed while the game was still starting, queued before the stand-in began, count as the
// pad's: on the compatibility library they would otherwise reach the game as plain keys.
TEST_F(PadStandin, KeysQueuedBeforeTheStartBecomeButtons) {
    key(SDLK_SPACE, true);
    key(SDLK_f, true);
    pad_standin_start();
    key(SDLK_SPACE, false);
    EXPECT_EQ((Events{"down 9", "key f", "up 9"}), drain_queue());
}

// A joystick that SDL's Linux driver reads from a named pipe given in SDL_JOYSTICK_DEVICE: the
// test writes the driver's button records into it. SDL cannot learn its button count from a
// pipe and gives it two buttons, pad buttons 0 (up) and 1 (up-left).
class PipeJoystick {
public:
    explicit PipeJoystick(const std::string& path) : path_(path) {
        if (mkfifo(path.c_str(), 0600) == 0)
            fd_ = open(path.c_str(), O_RDWR | O_NONBLOCK);  // a writer, so SDL's open never waits
    }
    ~PipeJoystick() {
        if (fd_ >= 0)
            close(fd_);
    }
    bool ready() const { return fd_ >= 0; }
    void button(uint8_t number, bool pressed) {
        // The kernel's joystick record: time (ms), value, type (1: button), number.
        unsigned char record[8] = {};
        const int16_t value = pressed ? 1 : 0;
        std::memcpy(record + 4, &value, sizeof value);
        record[6] = 1;
        record[7] = number;
        ASSERT_EQ(static_cast<ssize_t>(sizeof record), write(fd_, record, sizeof record));
    }

private:
    std::string path_;
    int fd_ = -1;
};

class PadStandinBesideAJoystick : public PadStandin {
protected:
    void SetUp() override {
        PadStandin::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(joystick_.ready()) << "no named pipe at " << folder_.file("js0");
        setenv("SDL_JOYSTICK_DEVICE", folder_.file("js0").c_str(), 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_JOYSTICK)) << SDL_GetError();
        unsetenv("SDL_JOYSTICK_DEVICE");
        if (SDL_NumJoysticks() == 0 && on_compat_library())
            GTEST_SKIP() << "SDL 2 takes no named pipe for a joystick";
        ASSERT_LT(0, SDL_NumJoysticks());
        ASSERT_NE(nullptr, SDL_JoystickOpen(0)) << SDL_GetError();
    }

    TempDir folder_;
    PipeJoystick joystick_{folder_.file("js0")};
};

TEST_F(PadStandinBesideAJoystick, KeyboardAndJoystickBothDrivePadZero) {
    pad_standin_start();
    EXPECT_TRUE(pad_standin_active());
    key(SDLK_a, true);
    joystick_.button(kPadUpLeft, true);
    pad_update();
    key(SDLK_a, false);
    joystick_.button(kPadUpLeft, false);
    pad_update();
    EXPECT_EQ((Events{"down 12", "down 1", "up 12", "up 1"}), drain_queue());
}

TEST_F(PadStandinBesideAJoystick, AButtonIsHeldWhileTheKeyOrTheJoystickHoldsIt) {
    pad_standin_start();
    joystick_.button(kPadUp, true);
    pad_update();
    EXPECT_EQ(1, pad_button_held(kPadUp));
    key(SDLK_UP, true);
    joystick_.button(kPadUp, false);
    pad_update();
    EXPECT_EQ(1, pad_button_held(kPadUp));
    key(SDLK_UP, false);
    EXPECT_EQ(0, pad_button_held(kPadUp));
    // Buttons the joystick lacks are read from the keyboard alone, leaving no SDL error behind.
    SDL_ClearError();
    key(SDLK_y, true);
    EXPECT_EQ(1, pad_button_held(kPadY));
    EXPECT_EQ(0, pad_button_held(kPadX));
    EXPECT_STREQ("", SDL_GetError());
}

}  // namespace
