#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "input.h"
#include "platform/display.h"
#include "quindo_test_support.h"
#include "system.h"
#include "tests/support/close_button.h"
#include "tests/support/sanitizer.h"

namespace {

// Leaves this process `headroom` bytes of address space beyond what it has mapped now, so that
// SDL cannot get the memory of a screen: the way a test makes SDL refuse a video mode.
void limit_address_space(rlim_t headroom) {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + headroom;
    const rlimit lowered{limit, limit};
    setrlimit(RLIMIT_AS, &lowered);
}

class QuindoInput : public ::testing::Test {
protected:
    void SetUp() override { start_test_game(); }
    void TearDown() override { stop_test_game(); }
};

enum class Source { key, pad, mouse };

struct FlagCase {
    const char* what;
    Source source;
    int number;
    InputScreen where;
    int key_index;    // the key_state flag it sets, or -1
    int mouse_index;  // the mouse_state flag it sets, or -1
    bool confirms;
};

void push(Source source, int number, bool down) {
    if (source == Source::key)
        push_key(static_cast<SDLKey>(number), down);
    else if (source == Source::pad)
        push_button(number, down);
    else
        push_mouse_button(number, down);
}

TEST_F(QuindoInput, EventsSetTheSharedFlagsAsEachScreenDoes) {
    const FlagCase cases[] = {
        {"Return is pad B", Source::key, SDLK_RETURN, InputScreen::play, 13, -1, true},
        {"Backspace is START", Source::key, SDLK_BACKSPACE, InputScreen::play, 8, -1, true},
        {"'d' is B", Source::key, SDLK_d, InputScreen::play, SDLK_d, -1, true},
        {"'x' is START", Source::key, SDLK_x, InputScreen::play, SDLK_x, -1, true},
        {"pad B", Source::pad, kPadB, InputScreen::play, kPadB, -1, true},
        {"the stick", Source::pad, kPadStickPressed, InputScreen::wait, 18, -1, true},
        {"pad up is no confirm", Source::pad, kPadUp, InputScreen::play, 0, -1, false},
        {"mouse in play", Source::mouse, 1, InputScreen::play, -1, 1, true},
        {"mouse on credits is up-left", Source::mouse, 1, InputScreen::leave, 1, -1, false},
        {"mouse in the name entry", Source::mouse, 1, InputScreen::name_entry, -1, -1, false},
        {"key beyond the array", Source::key, 400, InputScreen::play, -1, -1, false},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        clear_input();
        push(c.source, c.number, true);
        EXPECT_TRUE(take_event(c.where).taken);
        for (int i = 0; i < kInputFlagCount; ++i) {
            EXPECT_EQ(i == c.key_index ? 1 : 0, key_state[i]) << "key flag " << i;
            EXPECT_EQ(i == c.mouse_index ? 1 : 0, mouse_state[i]) << "mouse flag " << i;
        }
        EXPECT_EQ(c.confirms, confirm_held());
        push(c.source, c.number, false);
        take_event(c.where);
        EXPECT_FALSE(confirm_held());
    }
}

TEST_F(QuindoInput, AQuitEndsTheWaitOnlyButIsKeptEverywhereElse) {
    const struct {
        InputScreen where;
        uint8_t quit_after;
    } cases[] = {{InputScreen::wait, 0},
                 {InputScreen::play, 1},
                 {InputScreen::leave, 1},
                 {InputScreen::name_entry, 1}};
    for (const auto& c : cases) {
        quit_requested = 0;
        push_quit();
        const TakenEvent taken = take_event(c.where);
        EXPECT_TRUE(taken.quit);
        EXPECT_EQ(c.quit_after, quit_requested);
    }
}

// The desktop window's close button, which queues a quit event too, ends the program from every
// screen, the wait included; the wait ends without a confirm.
TEST_F(QuindoInput, TheWindowsCloseButtonSetsTheQuitEverywhereAndEndsTheWait) {
    for (InputScreen where :
         {InputScreen::wait, InputScreen::play, InputScreen::leave, InputScreen::name_entry}) {
        quit_requested = 0;
        press_close_button();
        take_event(where);
        EXPECT_EQ(1, quit_requested);
        EXPECT_TRUE(leave_asked());
        quit_requested = 0;
        take_event(where);  // the queue is empty: still closed
        EXPECT_EQ(1, quit_requested);
        display_stop_close_watch();
        ASSERT_NE(nullptr, screen = display_set_video_mode(320, 240, 16, SDL_SWSURFACE));
    }
    quit_requested = 0;
    key_state[SDLK_UP] = 1;
    press_close_button();
    wait_button();
    EXPECT_EQ(1, quit_requested);
    EXPECT_EQ(1, key_state[SDLK_UP]) << "the flags stay as a quit in the wait leaves them";
}

TEST_F(QuindoInput, APointerMotionSticksUntilTheNextEvent) {
    SDL_WarpMouse(50, 60);  // the dummy driver reports it as a motion, as X11 does
    EXPECT_TRUE(take_event(InputScreen::play).taken);
    EXPECT_TRUE(pointer_moved());
    EXPECT_FALSE(take_event(InputScreen::play).taken);
    EXPECT_TRUE(pointer_moved()) << "an empty poll keeps the motion";
    push_key(SDLK_a, true);
    take_event(InputScreen::play);
    EXPECT_FALSE(pointer_moved());
}

TEST_F(QuindoInput, WaitButtonReturnsOnAConfirmAndClearsTheFlags) {
    key_state[SDLK_UP] = 1;
    push_key(SDLK_RETURN, true);
    wait_button();
    EXPECT_EQ(0, key_state[SDLK_RETURN]);
    EXPECT_EQ(0, key_state[SDLK_UP]);
}

TEST_F(QuindoInput, WaitButtonPassesAtOnceWhenAConfirmIsStillHeld) {
    mouse_state[kMouseLeft] = 1;
    wait_button();
    EXPECT_EQ(0, mouse_state[kMouseLeft]);
}

TEST_F(QuindoInput, WaitButtonDropsAQuitAndLeavesTheFlags) {
    key_state[SDLK_UP] = 1;
    push_quit();
    wait_button();
    EXPECT_EQ(0, quit_requested);
    EXPECT_EQ(1, key_state[SDLK_UP]);
}

TEST_F(QuindoInput, WaitButtonSleepsWhileNothingComesAndTakesOneEventAPass) {
    FakeClock::install();
    int sleeps = 0;
    FakeClock::on_delay = [&sleeps] {
        if (++sleeps == 3) {
            push_key(SDLK_UP, true);  // two events at once: one is taken per pass
            push_key(SDLK_d, true);
        }
    };
    wait_button();
    EXPECT_EQ(3, sleeps) << "no sleep between the two queued events";
    EXPECT_EQ(0, key_state[SDLK_d]);
}

TEST_F(QuindoInput, ChangeVolumeStepsTenLevelsAndAlwaysSetsTheMixer) {
    const struct {
        uint8_t level;
        int8_t direction;
        uint8_t level_after;
        int volume;
    } cases[] = {
        {10, 1, 10, 128}, {10, 0, 9, 104}, {9, 1, 10, 128}, {2, 0, 1, 0},
        {1, 0, 1, 0},     {1, 1, 2, 13},   {5, 1, 6, 65},   {6, 0, 5, 52},
    };
    for (const auto& c : cases) {
        volume_level = c.level;
        Mix_VolumeMusic(77);
        key_state[SDLK_LEFT] = 1;
        mouse_state[kMouseLeft] = 1;
        change_volume(c.direction);
        EXPECT_EQ(c.level_after, volume_level);
        EXPECT_EQ(c.volume, Mix_VolumeMusic(-1));
        EXPECT_EQ(0, key_state[SDLK_LEFT]) << "a volume change clears every flag";
        EXPECT_EQ(0, mouse_state[kMouseLeft]);
    }
}

TEST_F(QuindoInput, VolumeLevelsMapToTheMixerScale) {
    const int expected[] = {0, 0, 13, 26, 39, 52, 65, 78, 91, 104, 128, 0};
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(expected[level], volume_for_level(level)) << "level " << level;
}

TEST_F(QuindoInput, VolumeButtonsStopAHeldDirection) {
    key_state[SDLK_RIGHT] = 1;
    key_state[SDLK_c] = 1;
    apply_volume_buttons();
    EXPECT_EQ(9, volume_level);
    EXPECT_EQ(0, key_state[SDLK_RIGHT]);
}

// FIX(quindo-resize-mode): a window size that SDL refuses (no memory for its pixels) leaves the
// game on a screen of its own 320x240 instead of none.
TEST_F(QuindoInput, AResizeThatSdlRefusesFallsBackToTheGamesOwnSize) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator ends the program where SDL would get nothing";
    EXPECT_EXIT(
        {
            limit_address_space(256 << 20);
            SDL_Event resize{};
            resize.type = SDL_VIDEORESIZE;
            resize.resize.w = 20000;  // 800 MB of 16-bit pixels
            resize.resize.h = 20000;
            SDL_PushEvent(&resize);
            take_event(InputScreen::leave);
            std::exit(screen != nullptr && screen->w == 320 && screen->h == 240 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// FIX(quindo-video-mode): a screen that cannot be set ends the start with one line, instead of a
// game that draws on none. SDL is started first, then no memory is left for the screen's pixels.
TEST(QuindoStartUp, AScreenThatCannotBeSetEndsTheStartWithOneLine) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator ends the program where SDL would get nothing";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
            mallopt(M_MMAP_THRESHOLD, 64 * 1024);  // the screen's 150 KB are mapped on their own
            limit_address_space(96 * 1024);
            std::exit(start_system() ? 0 : 1);
        },
        testing::ExitedWithCode(1), "^quindo: cannot set the video mode 320x240x16: [^\n]+\n$");
}

TEST(QuindoStartUp, AppliesNoVolumeAtStart) {
    volume_level = kVolumeLevelCount;  // as at program start
    ASSERT_TRUE(start_system());
    EXPECT_EQ(10, volume_level);
    EXPECT_EQ(MIX_MAX_VOLUME, Mix_VolumeMusic(-1));
    EXPECT_EQ(MIX_MAX_VOLUME, Mix_Volume(0, -1));
    EXPECT_STREQ("Quindo v0.1", window_caption);
    EXPECT_EQ(320, screen->w);
    EXPECT_EQ(16, screen->format->BitsPerPixel);
    Mix_CloseAudio();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_JOYSTICK | SDL_INIT_TIMER);
}

// Without a sound device the game stops at start with its audio message naming the cause (not
// the joystick's error that SDL still holds), then the hint for playing without sound.
TEST(QuindoStartUp, NoAudioDeviceNamesTheCauseAndGivesTheHint) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* const hint = "run with SDL_AUDIODRIVER=dummy to play without sound\n$";
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            std::exit(start_system() ? 0 : 1);
        },
        testing::ExitedWithCode(1),
        std::string("^quindo: cannot open the audio device: "
                    "(No available audio device|.*no-such-driver.*)\n") +
            hint);
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", "/nonexistent-folder/audio.raw", 1);
            std::exit(start_system() ? 0 : 1);
        },
        testing::ExitedWithCode(1),
        std::string("^quindo: cannot open the audio device: .*/nonexistent-folder/audio.raw.*\n") +
            hint);
}

}  // namespace
