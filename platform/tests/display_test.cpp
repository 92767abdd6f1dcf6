#include "platform/display.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/pad_standin.h"
#include "sdl_events.h"

namespace {

// A clock that only moves when the display waits on it (or when a test says so).
uint32_t fake_now = 0;
std::vector<uint32_t> fake_delays;
uint32_t fake_ticks() {
    return fake_now;
}
void fake_delay(uint32_t ms) {
    fake_delays.push_back(ms);
    fake_now += ms;
}

class Display : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError(); }
    void TearDown() override {
        display_set_clock(sdl_clock());
        display_stop_close_watch();
        pad_standin_stop();
        SDL_SetEventFilter(nullptr);
        display_set_flip_hook(nullptr);
        display_set_still_hook(nullptr);
        SDL_Quit();
    }
};

SDL_Surface* hooked_screen = nullptr;
int hooked_flips = 0;
int hooked_flip(SDL_Surface* screen) {
    hooked_screen = screen;
    ++hooked_flips;
    return 7;
}

TEST_F(Display, WindowInsteadOfFullScreen) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 8, SDL_FULLSCREEN | SDL_HWPALETTE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    EXPECT_EQ(320, screen->w);
    EXPECT_EQ(240, screen->h);
    EXPECT_EQ(8, screen->format->BitsPerPixel);
    EXPECT_EQ(0u, screen->flags & SDL_FULLSCREEN);
}

TEST_F(Display, FlipsNoFasterThanSixtyASecond) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    fake_now = 7000;
    fake_delays.clear();
    display_set_clock(Clock{fake_ticks, fake_delay});
    for (int i = 0; i < 61; ++i)
        EXPECT_EQ(0, display_flip(screen));
    EXPECT_EQ(8000u, fake_now);
    ASSERT_EQ(60u, fake_delays.size());
    for (uint32_t delay : fake_delays)
        EXPECT_TRUE(delay == 16 || delay == 17) << delay;

    // A slow frame is shown at once and not held back.
    fake_now += 50;
    fake_delays.clear();
    display_flip(screen);
    EXPECT_TRUE(fake_delays.empty());
}

TEST_F(Display, WaitsOnSdlsClockByDefault) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 16, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    const uint32_t start = SDL_GetTicks();
    for (int i = 0; i < 7; ++i)
        display_flip(screen);
    // Six refresh periods at the least after the first flip.
    EXPECT_GE(SDL_GetTicks() - start, 100u);
}

// The window's close button: the game learns it from the display, and the quit event still
// reaches its queue.
TEST_F(Display, LearnsOfTheWindowsCloseButton) {
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    drain_queue();
    EXPECT_FALSE(display_close_requested());
    key(SDLK_a, true);
    EXPECT_FALSE(display_close_requested());
    close_window();
    EXPECT_TRUE(display_close_requested());
    EXPECT_EQ((Events{"key a", "quit"}), drain_queue());
    // It stays requested: the game may act on it at its next frame.
    EXPECT_TRUE(display_close_requested());
    display_stop_close_watch();
    EXPECT_FALSE(display_close_requested());
    close_window();
    EXPECT_FALSE(display_close_requested());
}

// A close that came before the display's watch began, still queued, counts.
TEST_F(Display, CloseQueuedBeforeTheWindowCounts) {
    close_window();
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    EXPECT_TRUE(display_close_requested());
}

// The display's watch and the pad's stand-in share SDL's one event filter, whichever starts
// first, and each stops without taking the other with it.
TEST_F(Display, CloseWatchAndPadStandinWorkTogetherInEitherOrder) {
    for (bool display_first : {true, false}) {
        SCOPED_TRACE(display_first ? "display first" : "pad first");
        if (display_first) {
            ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
        }
        pad_standin_start();
        if (!display_first) {
            ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
        }
        drain_queue();

        key(SDLK_RETURN, true);
        close_window();
        EXPECT_TRUE(display_close_requested());
        EXPECT_EQ((Events{"down 8", "quit"}), drain_queue());

        display_stop_close_watch();
        key(SDLK_RETURN, false);
        close_window();
        EXPECT_FALSE(display_close_requested());
        EXPECT_EQ((Events{"up 8", "quit"}), drain_queue());

        ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
        pad_standin_stop();
        key(SDLK_RETURN, true);
        close_window();
        EXPECT_TRUE(display_close_requested());
        EXPECT_EQ((Events{"key return", "quit"}), drain_queue());
        display_stop_close_watch();
        EXPECT_EQ(nullptr, SDL_GetEventFilter());
    }
}

// SDL starts without a filter after SDL_Quit and SDL_Init; the next window watches again.
TEST_F(Display, WatchesAgainAfterSdlRestarts) {
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    SDL_Quit();
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    close_window();
    EXPECT_TRUE(display_close_requested());
}

// The pointer lands on the screen pixel the game names. The classic library's window is the screen
// whatever the compatibility library's scale says; the compatibility library's scaled window is
// checked by quindo's end-to-end test on it (SDL 2's dummy video driver scales nothing).
TEST_F(Display, WarpsThePointerToAPixelOfTheScreen) {
    if (on_compat_library())
        GTEST_SKIP() << "SDL 2's dummy video driver has no scaled window to warp in";
    const char* old = std::getenv("SDL12COMPAT_WINDOW_SCALING");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    for (const char* scale : {"1", "3", "2.5"}) {
        SCOPED_TRACE(scale);
        setenv("SDL12COMPAT_WINDOW_SCALING", scale, 1);
        ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
        for (const auto& [x, y] : {std::pair{109, 109}, std::pair{0, 0}, std::pair{319, 239}}) {
            display_warp_mouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
            SDL_PumpEvents();
            int at_x = -1;
            int at_y = -1;
            SDL_GetMouseState(&at_x, &at_y);
            EXPECT_EQ(x, at_x);
            EXPECT_EQ(y, at_y);
        }
    }
    if (saved)
        setenv("SDL12COMPAT_WINDOW_SCALING", saved->c_str(), 1);
    else
        unsetenv("SDL12COMPAT_WINDOW_SCALING");
}

// The file name of the running program, as the system knows it (not as it was started).
std::string program_file_name() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "";
    const std::string whole(path, static_cast<size_t>(length));
    return whole.substr(whole.rfind('/') + 1);
}

// The window's title, or "(none)".
std::string window_title() {
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    return title != nullptr ? title : "(none)";
}

// A game that sets no caption gets the program's name as its window's title; a game's own caption
// stays, whether it comes before the window, after it, or before a later window (quindo's resize).
TEST_F(Display, AWindowWithoutACaptionIsNamedAfterTheProgram) {
    const std::string name = program_file_name();
    ASSERT_FALSE(name.empty());
    ASSERT_EQ("(none)", window_title());
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    EXPECT_EQ(name, window_title());
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 8, SDL_HWPALETTE)) << SDL_GetError();
    EXPECT_EQ(name, window_title());

    SDL_WM_SetCaption("Own Title", nullptr);
    EXPECT_EQ("Own Title", window_title());
    ASSERT_NE(nullptr, display_set_video_mode(400, 300, 16, SDL_RESIZABLE)) << SDL_GetError();
    EXPECT_EQ("Own Title", window_title());

    SDL_Quit();
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_WM_SetCaption("Set First", nullptr);
    ASSERT_NE(nullptr, display_set_video_mode(320, 240, 16, 0)) << SDL_GetError();
    EXPECT_EQ("Set First", window_title());
}

TEST_F(Display, FlipHookTakesTheFlipAndItsWait) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 16, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    fake_now = 500;
    fake_delays.clear();
    display_set_clock(Clock{fake_ticks, fake_delay});
    hooked_flips = 0;
    display_set_flip_hook(hooked_flip);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(7, display_flip(screen));
    EXPECT_EQ(3, hooked_flips);
    EXPECT_EQ(screen, hooked_screen);
    EXPECT_TRUE(fake_delays.empty());  // no refresh wait

    display_set_flip_hook(nullptr);
    display_flip(screen);
    display_flip(screen);
    EXPECT_EQ(3, hooked_flips);
    EXPECT_EQ(1u, fake_delays.size());  // the display's own pacing again
}

// display_show flips as display_flip does but never waits, for games that pace themselves; the
// benchmark's hook takes it as well.
TEST_F(Display, ShowFlipsWithoutTheRefreshWait) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 8, SDL_HWPALETTE);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    fake_now = 900;
    fake_delays.clear();
    display_set_clock(Clock{fake_ticks, fake_delay});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0, display_show(screen));
    EXPECT_TRUE(fake_delays.empty());

    hooked_flips = 0;
    hooked_screen = nullptr;
    display_set_flip_hook(hooked_flip);
    EXPECT_EQ(7, display_show(screen));
    EXPECT_EQ(1, hooked_flips);
    EXPECT_EQ(screen, hooked_screen);
    display_set_flip_hook(nullptr);
    EXPECT_EQ(0, display_show(screen));
    EXPECT_EQ(1, hooked_flips);
    EXPECT_TRUE(fake_delays.empty());
}

// A still screen (a picture, a table, a message before a button) is shown as display_show shows
// it, without a wait, but is no frame: the benchmark's flip hook passes it by, the still hook
// takes it.
TEST_F(Display, StillScreensShowWithoutAWaitAndOnlyTheStillHookTakesThem) {
    SDL_Surface* screen = display_set_video_mode(320, 240, 24, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
    fake_now = 300;
    fake_delays.clear();
    display_set_clock(Clock{fake_ticks, fake_delay});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(0, display_show_still(screen));
    EXPECT_TRUE(fake_delays.empty());

    hooked_flips = 0;
    hooked_screen = nullptr;
    display_set_flip_hook(hooked_flip);
    EXPECT_EQ(0, display_show_still(screen));
    EXPECT_EQ(0, hooked_flips);
    display_set_still_hook(hooked_flip);
    EXPECT_EQ(7, display_show_still(screen));
    EXPECT_EQ(1, hooked_flips);
    EXPECT_EQ(screen, hooked_screen);
    EXPECT_EQ(7, display_show(screen));  // a frame still goes to the flip hook
    EXPECT_EQ(2, hooked_flips);
    display_set_flip_hook(nullptr);
    display_set_still_hook(nullptr);
    EXPECT_EQ(0, display_show_still(screen));
    EXPECT_EQ(2, hooked_flips);
    EXPECT_TRUE(fake_delays.empty());
}

}  // namespace
