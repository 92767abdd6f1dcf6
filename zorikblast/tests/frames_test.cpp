// The frames of the states as the main loop runs them: the title menu's own loop, the pause's
// own loop, the paced flips, SDL's quit event and the window's close button, and EXIT without the
// console's menu program.
#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

#include "assets.h"
#include "draw.h"
#include "platform/display.h"
#include "platform/quit_signals.h"
#include "state_frames.h"
#include "test_support.h"
#include "tests/support/close_button.h"

namespace {

using zt::ScreenTest;
namespace colour = zt::colour;

class Frames : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        set_pad_source(&pad_);
    }
    zt::ScriptedPad pad_;
};

TEST_F(Frames, TheTitleMenuRunsUntilPlayThenTheIntroStarts) {
    Game game;
    start_run(game);
    pad_.push(Pad{}, 5);
    pad_.push(pad_with({kPadStart}));
    run_state_frame(game);  // the title state's pass: the menu's loop runs inside it
    EXPECT_EQ(kStateIntro, game.gamestate);
    EXPECT_EQ(6, pad_.updates());  // the menu flipped six times
    EXPECT_EQ(0, game.play_menu);
    EXPECT_EQ(1, game.world);
    EXPECT_EQ(250, game.intro_timer);
    EXPECT_EQ(200, game.respawn_timer);
    EXPECT_TRUE(pixel_is(5, 5, colour::kTitle));
}

// What the screen showed at the first flip of a test.
struct FlipShot {
    static bool taken;
    static uint32_t at[4];
    static void take(zt::ScriptedPad& pad) {
        if (taken || pad.updates() != 1)
            return;
        taken = true;
        at[0] = ScreenTest::pixel(143, 181);
        at[1] = ScreenTest::pixel(120, 181);
        at[2] = ScreenTest::pixel(134, 199);
        at[3] = ScreenTest::pixel(5, 233);
    }
};
bool FlipShot::taken = false;
uint32_t FlipShot::at[4] = {};

TEST_F(Frames, TheTitleMenuDrawsItsItemsAndMarker) {
    Game game;
    start_run(game);
    set_new_game(game);
    pad_.push(Pad{}, 1);
    pad_.push(pad_with({kPadStart}));
    pad_.on_update = FlipShot::take;
    title_screen(game);
    ASSERT_TRUE(FlipShot::taken);
    // PLAY at y 180 in style 1 over its style-0 form, the marker around it, CREDIT below.
    EXPECT_EQ(colour::glyph('P' - 32, 1) & 0xf8fcf8, FlipShot::at[0] & 0xf8fcf8);
    EXPECT_EQ(colour::glyph('>' - 32, 0) & 0xf8fcf8, FlipShot::at[1] & 0xf8fcf8);
    EXPECT_EQ(colour::glyph('C' - 32, 0) & 0xf8fcf8, FlipShot::at[2] & 0xf8fcf8);
    // The credit line waits off screen: the title's own colour on its row.
    EXPECT_EQ(colour::kTitle & 0xf8fcf8, FlipShot::at[3] & 0xf8fcf8);
    // PLAY's own pass draws the background and returns before the menu is drawn again.
    EXPECT_TRUE(pixel_is(143, 181, colour::kTitle));
}

TEST_F(Frames, AWorldIntroOf250StepsTakesOver4SecondsOfPacedFlips) {
    Game game = zt::game_in_play();
    game.gamestate = kStateIntro;
    game.intro_timer = 250;
    const uint32_t start = zt::FakeClock::now;
    EXPECT_EQ(250, zt::steps_in_state(game, 1000, [&] { main_loop_pass(game); }));
    // The display's pacing waits on the fake clock: 250 refreshes of 16 2/3 ms.
    EXPECT_GE(zt::FakeClock::now - start, 4150u);
    EXPECT_LE(zt::FakeClock::now - start, 4200u);
}

TEST_F(Frames, PauseFreezesPlayHidesTheLivesAndEndsOnANewStartPress) {
    Game game = zt::game_in_play();
    game.enemy_shots[0] = EnemyShot{100.0f, 50.0f, 1.0f, 1};
    game.ship_speed = 2.0f;
    game.draw = 0;
    run_state_frame(game);  // START up: old_start set
    const float shot_y = game.enemy_shots[0].y;
    const float shot_vy = game.enemy_shots[0].vy;
    const float ship_x = game.ship_x;
    const int32_t counter = game.move_counter;
    // Pressed now; held for 20 pause passes, released 10, pressed again.
    pad_.push(pad_with({kPadStart}));
    present();
    pad_.push(pad_with({kPadStart}), 19);
    pad_.push(Pad{}, 10);
    pad_.push(pad_with({kPadStart}));
    const int before = pad_.updates();
    run_state_frame(game);
    EXPECT_EQ(30, pad_.updates() - before);  // 30 flips of the pause; its last pass flips not
    // One step of play, the one of the frame the pause opened in; nothing during the pause.
    EXPECT_EQ(shot_y + shot_vy, game.enemy_shots[0].y);
    EXPECT_FLOAT_EQ(ship_x + 1.6f, game.ship_x);  // the speed of 1.8 falls to 1.6 in that step
    EXPECT_EQ(counter + 1, game.move_counter);
}

TEST_F(Frames, ThePauseShowsNoLivesAndBlinksItsLabel) {
    Game game = zt::game_in_play();
    game.old_start = 0;
    game.draw = 0;
    // START held for 12 passes (the press that opened the pause), released, pressed anew.
    pad_.push(pad_with({kPadStart}), 12);
    pad_.push(Pad{}, 1);
    pad_.push(pad_with({kPadStart}));
    pad_refresh();
    run_pause(game);
    // 14 passes; the 13th is the last hidden one, the label shows in the 14th.
    EXPECT_EQ(14 * 2, game.draw);
    EXPECT_TRUE(pixel_is(120, 100, colour::kPause));
    EXPECT_TRUE(pixel_is(5, 230, colour::kGround));  // no life icon over the ground strip
}

TEST_F(Frames, GameOverShowsItsAnimationAndReturnsToTheTitleAfter650Steps) {
    Game game = zt::game_in_play();
    game.gamestate = kStateGameOver;
    game.gameover_timer = 650;
    game.draw = 0;
    int passes = 0;
    while (game.gamestate == kStateGameOver && passes < 2000) {
        main_loop_pass(game);
        ++passes;
        if (passes == 20) {
            EXPECT_TRUE(pixel_is(110, 60, colour::kGameOverAnim));
            EXPECT_TRUE(pixel_is(85, 150, colour::kCaption));
        }
    }
    EXPECT_EQ(650, passes);
    EXPECT_EQ(kStateTitle, game.gamestate);
}

TEST_F(Frames, TheInitialsScreenReadsNoButtonAndLeadsNowhere) {
    Game game = zt::game_in_play();
    game.gamestate = kStateInitials;
    pad_.push(pad_with({kPadStart, kPadSelect, kPadX, kPadA, kPadB, kPadLeft}), 20);
    for (int pass = 0; pass < 20; ++pass)
        main_loop_pass(game);
    EXPECT_EQ(kStateInitials, game.gamestate);
    EXPECT_TRUE(pixel_is(49 + 9, 65, colour::glyph('N' - 32, 0)));  // "ENTER YOUR INITIALS!"
}

TEST_F(Frames, AStateOutsideTheSixDrawsNothingAndStays) {
    Game game = zt::game_in_play();
    game.gamestate = 9;
    ClearScreen(SDL_MapRGB(screen->format, 0, 80, 0));
    main_loop_pass(game);
    EXPECT_EQ(9, game.gamestate);
    EXPECT_TRUE(pixel_is(100, 100, 0x005000));
}

// SDL's quit event by itself does nothing: the game never reads its event queue.
TEST_F(Frames, SdlsQuitEventIsNeverRead) {
    Game game = zt::game_in_play();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(0, SDL_PushEvent(&quit));
    for (int pass = 0; pass < 30; ++pass)
        main_loop_pass(game);
    EXPECT_EQ(kStatePlay, game.gamestate);
    // The event was never taken from the queue.
    SDL_Event left{};
    EXPECT_EQ(1, SDL_PeepEvents(&left, 1, SDL_PEEKEVENT, SDL_QUITMASK));
    SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_QUITMASK);
}

// The desktop window's close button (seen by the display's watch as SDL pumps its events) ends
// the game from play, the pause and the title menu as EXIT does: the console's menu program is
// missing here, so with status 1.
TEST_F(Frames, TheWindowsCloseButtonLeavesAsExitDoes) {
    if (access("/usr/gp2x/gp2xmenu", X_OK) == 0)
        GTEST_SKIP() << "this machine has the console's menu program";
    screen = display_set_video_mode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen);
    Game game = zt::game_in_play();
    main_loop_pass(game);  // not closed: play goes on
    EXPECT_EQ(kStatePlay, game.gamestate);
    press_close_button();
    EXPECT_EXIT(main_loop_pass(game), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(run_pause(game), ::testing::ExitedWithCode(1), "");
    Game title;
    start_run(title);
    set_new_game(title);
    EXPECT_EXIT(title_screen(title), ::testing::ExitedWithCode(1), "");
}

// FIX(zorikblast-quit-signals): SIGTERM and SIGINT end the game from play, the pause and the title
// menu as EXIT does. Before, SDL made them a quit event, which the game never reads: it ran on.
TEST_F(Frames, ASignalLeavesAsExitDoes) {
    if (access("/usr/gp2x/gp2xmenu", X_OK) == 0)
        GTEST_SKIP() << "this machine has the console's menu program";
    screen = display_set_video_mode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen);
    for (int number : {SIGTERM, SIGINT}) {
        EXPECT_EXIT(
            {
                quit_signals_install();
                Game game = zt::game_in_play();
                main_loop_pass(game);  // no signal yet: play goes on
                if (game.gamestate != kStatePlay)
                    std::exit(9);
                std::raise(number);
                main_loop_pass(game);
                std::exit(8);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EXIT(
            {
                quit_signals_install();
                Game title;
                start_run(title);
                set_new_game(title);
                std::raise(number);
                title_screen(title);
                std::exit(8);
            },
            ::testing::ExitedWithCode(1), "");
    }
}

TEST_F(Frames, ExitWithoutTheConsolesMenuEndsWithStatus1) {
    if (access("/usr/gp2x/gp2xmenu", X_OK) == 0)
        GTEST_SKIP() << "this machine has the console's menu program";
    Game game;
    start_run(game);
    set_new_game(game);
    pad_.push(pad_with({kPadDown}));
    pad_.push(Pad{});
    pad_.push(pad_with({kPadDown}));
    pad_.push(Pad{});
    pad_.push(pad_with({kPadX}));
    EXPECT_EXIT(title_screen(game), ::testing::ExitedWithCode(1), "");
}

TEST(FreeAssets, LeavesTheMixerOpen) {
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_AUDIO));
    ASSERT_EQ(0, Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096));
    free_assets();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    EXPECT_EQ(1, Mix_QuerySpec(&frequency, &format, &channels));
    EXPECT_EQ(44100, frequency);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
