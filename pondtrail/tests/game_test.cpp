#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "game_fixture.h"
#include "high_scores.h"
#include "platform/quit_signals.h"
#include "system.h"
#include "tests/support/child.h"
#include "tests/support/close_button.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_test_assets();
        clear_buttons();
        FakeSystem::install();
        water = new Water(back_pic);
        setup_main_menu();
        main_menu.latch = 1;
        pause_menu.latch = 1;
        std::memset(high_scores, 0, sizeof high_scores);
        frame_count = 1;  // no spawns unless a test moves it
    }
    void TearDown() override {
        delete player;
        player = nullptr;
        delete enemy_list;
        enemy_list = nullptr;
        delete water;
        water = nullptr;
        FakeSystem::uninstall();
        clear_buttons();
        free_test_assets();
        std::memset(high_scores, 0, sizeof high_scores);
        score = 0;
    }
    // One pass of the loop with exactly these buttons held and `any` as the last event left it.
    void pass(std::initializer_list<int> held, uint8_t any) {
        for (uint8_t& flag : button_held)
            flag = 0;
        for (int b : held)
            button_held[b] = 1;
        any_button = any;
        loop_.run_pass();
    }
    // A press of B that the screens take: a frame with everything released, then B.
    void press_b(std::initializer_list<int> also = {}) {
        pass({}, 0);
        for (uint8_t& flag : button_held)
            flag = 0;
        for (int b : also)
            button_held[b] = 1;
        button_held[kPadB] = 1;
        any_button = 1;
        loop_.run_pass();
    }
    void start_game() {
        pass({}, 0);
        press_b();
        ASSERT_TRUE(loop_.in_game);
    }

    FrameLoop loop_;
};

TEST_F(GameTest, FirstPassPreparesAFreshGame) {
    EXPECT_TRUE(loop_.new_game_pending);
    EXPECT_TRUE(loop_.b_latch);
    pass({}, 0);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy_list, nullptr);
    EXPECT_FALSE(loop_.new_game_pending);
    EXPECT_EQ(0, score);
    EXPECT_EQ(2, pause_menu.count);
    EXPECT_FALSE(loop_.in_game);
}

TEST_F(GameTest, BStillHeldFromTheSplashIsNotTaken) {
    pass({kPadB}, 1);
    pass({kPadB}, 1);
    EXPECT_FALSE(loop_.in_game);
    pass({}, 0);
    pass({kPadB}, 1);
    EXPECT_TRUE(loop_.in_game);
}

TEST_F(GameTest, MainMenuItemsLeadToTheirScreens) {
    press_b({kPadDown});  // the move comes first, so B chooses SCORES
    EXPECT_EQ(kMenuScores, loop_.menu_state);
    EXPECT_EQ(1, main_menu.selected);
    pass({kPadB}, 1);  // the same press is not taken again
    EXPECT_EQ(kMenuScores, loop_.menu_state);
    press_b();
    EXPECT_EQ(kMenuMain, loop_.menu_state);
    press_b({kPadDown});
    EXPECT_EQ(kMenuOptions, loop_.menu_state);
    pass({}, 0);
    const SDL_Color n = glyph_colour('N' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(n.r, n.g, n.b), screen_pixel(104, 116));  // "NO OPTIONS YET" from 104
    press_b();
    EXPECT_EQ(kMenuMain, loop_.menu_state);
    EXPECT_FALSE(loop_.quit);
    press_b({kPadDown});
    EXPECT_EQ(3, main_menu.selected);
    EXPECT_TRUE(loop_.quit);
    EXPECT_FALSE(loop_.in_game);
}

TEST_F(GameTest, MainMenuKeepsItsSelectionAcrossScreens) {
    press_b({kPadDown});
    press_b();
    EXPECT_EQ(1, main_menu.selected);
}

TEST_F(GameTest, PlayFrameDrawsTheHudOverThePond) {
    start_game();
    score = 1234;
    pass({}, 0);
    const SDL_Color s = glyph_colour('S' - 33, kFont1Blue);
    const SDL_Color one = glyph_colour('1' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(s.r, s.g, s.b), screen_pixel(10, 6));
    EXPECT_EQ(screen_colour(one.r, one.g, one.b), screen_pixel(65, 6));
    EXPECT_EQ(screen_colour(240, 240, 240), screen_pixel(player->x, player->y));
    EXPECT_EQ(screen_colour(48, 96, 160), screen_pixel(300, 100));  // the pond's background
}

TEST_F(GameTest, PlayFrameDrawsEnemiesThenTheTrailAndPlayerThenTheHud) {
    start_game();
    const int x = player->x;
    const int y = player->y;
    // A dying enemy at the player's place, its points "100" around it, and a living enemy under
    // the HUD's first letter.
    Enemy* dying = new Enemy;
    dying->x = x;
    dying->y = y;
    dying->dying = 1;
    dying->points = 100;
    enemy_list->append(dying);
    Enemy* under_hud = new Enemy;
    under_hud->x = 14;
    under_hud->y = 10;
    enemy_list->append(under_hud);
    pass({}, 0);
    const SDL_Color s = glyph_colour('S' - 33, kFont1Blue);
    const SDL_Color one = glyph_colour('1' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(one.r, one.g, one.b), screen_pixel(x - 11, y - 3));  // the points
    EXPECT_EQ(screen_colour(240, 240, 240), screen_pixel(x, y));   // the player over them
    EXPECT_EQ(screen_colour(240, 40, 40), screen_pixel(7, 3));     // the enemy beside the HUD
    EXPECT_EQ(screen_colour(s.r, s.g, s.b), screen_pixel(10, 6));  // the HUD over the enemy
}

TEST_F(GameTest, PauseFreezesTheGameAndContinueResumesIt) {
    start_game();
    Enemy* enemy = new Enemy;
    enemy->x = 50;
    enemy->y = 50;
    enemy->vy = 1.0f;
    enemy_list->append(enemy);
    score = 300;
    press_b();  // pause (the enemy moved once in that frame)
    ASSERT_TRUE(loop_.paused);
    const int y = enemy->y;
    const int level_counter = enemy_list->level_counter;
    for (int f = 0; f < 10; ++f)
        pass({}, 0);
    EXPECT_EQ(y, enemy->y);
    EXPECT_EQ(level_counter, enemy_list->level_counter);
    // The pause menu shows CONTINUE selected, and the player is not drawn.
    EXPECT_EQ(screen_colour(200, 120, 40), screen_pixel(115, 110));
    EXPECT_NE(screen_pixel(player->x, player->y), screen_colour(240, 240, 240));
    press_b();
    EXPECT_FALSE(loop_.paused);
    EXPECT_TRUE(loop_.in_game);
    pass({}, 0);
    EXPECT_EQ(y + 1, enemy->y);
    EXPECT_EQ(300, score);
}

TEST_F(GameTest, ExitFromThePauseMenuLeadsToAFreshGame) {
    start_game();
    score = 500;
    player->x = 17;
    player->vx = 3.0f;
    press_b();
    press_b({kPadDown});
    EXPECT_FALSE(loop_.in_game);
    EXPECT_TRUE(loop_.new_game_pending);
    EXPECT_EQ(kMenuMain, loop_.menu_state);
    pass({}, 0);  // the main menu, after reset_game
    EXPECT_FALSE(loop_.new_game_pending);
    EXPECT_EQ(0, score);
    EXPECT_EQ(160, player->x);
    EXPECT_EQ(0.0f, player->vx);
    EXPECT_EQ(0, pause_menu.selected);
}

TEST_F(GameTest, GameOverWithoutARecordGoesBackToTheMainMenu) {
    start_game();
    player->dead = 1;
    score = 0;
    press_b();  // already in the first death frame
    EXPECT_FALSE(loop_.in_game);
    EXPECT_FALSE(loop_.paused);
    EXPECT_TRUE(loop_.new_game_pending);
    EXPECT_EQ(kMenuMain, loop_.menu_state);
    EXPECT_EQ(0u, FakeSystem::flips);
}

TEST_F(GameTest, GameOverWithARecordEntersTheNameThenShowsTheScores) {
    TempDir scratch(TempDir::Mode::enter);
    start_game();
    player->dead = 1;
    score = 100;
    FakeSystem::script = {{1, kPadB, false}, {2, kPadB, true}, {3, kPadStart, true}};
    press_b();
    EXPECT_EQ(kMenuScores, loop_.menu_state);
    EXPECT_FALSE(loop_.in_game);
    EXPECT_TRUE(loop_.new_game_pending);
    EXPECT_STREQ("!", high_scores[0].name);
    EXPECT_EQ(100, high_scores[0].score);
    EXPECT_EQ(200u, read_bytes("scores.dat").size());
}

TEST_F(GameTest, AfterDeathThePlayerIsGoneButTheGameGoesOn) {
    start_game();
    player->dead = 1;
    player->x = 100;
    player->y = 100;
    for (int f = 0; f < 14; ++f)
        pass({}, 1);
    EXPECT_EQ(14, player->death_frame);
    pass({}, 1);
    EXPECT_EQ(14, player->death_frame);
    EXPECT_TRUE(loop_.in_game);
    const SDL_Color s = glyph_colour('S' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(s.r, s.g, s.b), screen_pixel(10, 6));
}

TEST_F(GameTest, SplashShowsUntilStartBOrYIsHeld) {
    for (int button : {kPadStart, kPadB, kPadY}) {
        FakeSystem::install();
        clear_buttons();
        FakeSystem::script = {{3, button, true}};
        run_splash();
        EXPECT_EQ(3u, FakeSystem::flips) << "button " << button;
    }
    const SDL_Color p = glyph_colour('P' - 33, kFont1Blue);
    EXPECT_EQ(screen_colour(p.r, p.g, p.b), screen_pixel(116, 221));  // "PRESS START" at (160, 225)
    EXPECT_EQ(screen_colour(40, 80, 120), screen_pixel(160, 120));
}

// The quit signals' handler records a signal for the rest of the process: each of these runs in
// a child.

TEST_F(GameTest, AQuitSignalEndsTheFrameLoopAfterItsFrameAsExitDoes) {
    for (bool playing : {false, true}) {
        EXPECT_EQ(0, run_in_child([this, playing] {
                      quit_signals_install();
                      if (playing)
                          start_game();
                      pass({}, 0);
                      if (loop_.quit)
                          return 1;
                      std::raise(SIGTERM);
                      pass({}, 0);
                      return loop_.quit && loop_.in_game == playing ? 0 : 2;
                  }))
            << (playing ? "in play" : "in the main menu");
    }
}

TEST_F(GameTest, AQuitSignalEndsTheSplash) {
    EXPECT_EQ(0, run_in_child([] {
                  quit_signals_install();
                  FakeSystem::install();
                  FakeSystem::script = {{10, kPadStart, true}};  // in case the signal is not heard
                  FakeSystem::signal_flip = 3;
                  FakeSystem::signal_number = SIGINT;
                  run_splash();
                  return FakeSystem::flips == 3 ? 0 : 1;
              }));
}

// FIX(pondtrail-close-button): the desktop window's close button ends the splash, the main menu and
// play as EXIT does (before, it did nothing: SDL's quit event is dropped).
TEST_F(GameTest, TheWindowsCloseButtonEndsTheSplashAndTheFrameLoopAsExitDoes) {
    close_watch_start();
    FakeSystem::script = {{10, kPadStart, true}};  // in case the close is not seen
    FakeSystem::close_flip = 3;
    run_splash();
    EXPECT_EQ(3u, FakeSystem::flips);
    close_watch_stop();

    for (bool playing : {false, true}) {
        close_watch_start();
        loop_ = FrameLoop{};
        if (playing)
            start_game();
        pass({}, 0);
        EXPECT_FALSE(loop_.quit);
        press_close_button();
        pass({}, 0);
        EXPECT_TRUE(loop_.quit) << (playing ? "in play" : "in the main menu");
        EXPECT_EQ(playing, loop_.in_game);
        close_watch_stop();
    }
}

}  // namespace
