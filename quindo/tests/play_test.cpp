#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>

#include "assets.h"
#include "enemies.h"
#include "input.h"
#include "platform/quit_signals.h"
#include "play.h"
#include "quindo_test_support.h"
#include "score_file.h"
#include "system.h"
#include "tests/support/close_button.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

class QuindoPlay : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        FakeClock::install(50000);
        FakeFrames::install();
        reset_objects();
    }
    void TearDown() override { stop_test_game(); }
    GameObject& player() { return objects[kPlayer]; }
};

TEST_F(QuindoPlay, ResetPutsEveryBlockAtItsStartAndKeepsGameOverAndTheLastSpeedUp) {
    const struct {
        float x, y, speed;
        bool dir_x, dir_y;
    } start[] = {{109, 108, 75, false, false},
                 {37, 37, 40, true, true},
                 {143, 32, 40, false, true},
                 {37, 170, 40, true, false},
                 {161, 176, 40, false, false}};
    game_over = 1;
    last_speed_up = 1234;
    for (GameObject& o : objects)
        o = GameObject{99, 99, 1, 1, 5, 5, true, true, 0, 0};
    FakeClock::now = 70000;
    reset_objects();
    for (int k = 0; k < kObjectCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(start[k].x, objects[k].x);
        EXPECT_EQ(start[k].y, objects[k].y);
        EXPECT_EQ(start[k].speed, objects[k].speed_x);
        EXPECT_EQ(start[k].speed, objects[k].speed_y);
        EXPECT_EQ(0.0f, objects[k].vel_x);
        EXPECT_EQ(kBlockSizes[k][0], objects[k].w);
        EXPECT_EQ(kBlockSizes[k][1], objects[k].h);
        if (k != kPlayer) {
            EXPECT_EQ(start[k].dir_x, objects[k].dir_x);
            EXPECT_EQ(start[k].dir_y, objects[k].dir_y);
        }
    }
    EXPECT_EQ(70000, game_start_ticks);
    EXPECT_EQ(1, game_over);
    EXPECT_EQ(1234, last_speed_up);
}

TEST_F(QuindoPlay, HeldDirectionsSetThePlayersVelocityRightAndDownWinning) {
    const struct {
        const char* what;
        std::vector<int> held;
        float x, y;
        float vel_x, vel_y;
    } cases[] = {
        {"left", {SDLK_LEFT}, 100, 100, -75, 0},
        {"pad right", {kPadRight}, 100, 100, 75, 0},
        {"up and down", {SDLK_UP, SDLK_DOWN}, 100, 100, 0, 75},
        {"left and right", {SDLK_LEFT, kPadRight}, 100, 100, 75, 0},
        {"pad up-left", {kPadUpLeft}, 100, 100, -75, -75},
        {"pad down-right", {kPadDownRight}, 100, 100, 75, 75},
        {"pad up-right", {kPadUpRight}, 100, 100, 75, -75},
        {"pad down-left", {kPadDownLeft}, 100, 100, -75, 75},
        // Bounds are the screen's edges, inclusive, not the field's.
        {"left at x 0", {SDLK_LEFT}, 0, 100, -75, 0},
        {"left at x -1", {SDLK_LEFT}, -1, 100, 0, 0},
        {"right to 319", {SDLK_RIGHT}, 299, 100, 75, 0},
        {"right past 319", {SDLK_RIGHT}, 300, 100, 0, 0},
        {"up at y 0", {SDLK_UP}, 100, 0, 0, -75},
        {"down past 239", {SDLK_DOWN}, 100, 220, 0, 0},
        {"down to 239", {SDLK_DOWN}, 100, 219, 0, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_input();
        for (int k : c.held)
            key_state[k] = 1;
        player().x = c.x;
        player().y = c.y;
        player().vel_x = player().vel_y = 0;
        handle_play_input();
        EXPECT_EQ(c.vel_x, player().vel_x);
        EXPECT_EQ(c.vel_y, player().vel_y);
    }
}

TEST_F(QuindoPlay, EscEndsTheGameAndYRestartsIt) {
    key_state[SDLK_ESCAPE] = 1;
    handle_play_input();
    EXPECT_EQ(1, game_over);
    clear_input();
    key_state[kPadY] = 1;
    player().x = 150;
    player().speed_x = 95;
    FakeClock::now = 60000;
    handle_play_input();
    EXPECT_EQ(0, game_over);
    EXPECT_EQ(109.0f, player().x);
    EXPECT_EQ(75.0f, player().speed_x);
    EXPECT_EQ(60000, game_start_ticks);
}

TEST_F(QuindoPlay, APointerMotionPutsTheBlockAtThePointerUntilTheNextEvent) {
    SDL_WarpMouse(120, 130);
    key_state[SDLK_RIGHT] = 1;
    handle_play_input();
    EXPECT_EQ(120.0f, player().x);
    EXPECT_EQ(75.0f, player().vel_x);
    player().x += 10;     // as if this frame moved it
    handle_play_input();  // no event: the motion sticks
    EXPECT_EQ(120.0f, player().x);
    push_key(SDLK_a, true);
    player().x = 140;
    handle_play_input();
    EXPECT_EQ(140.0f, player().x);
}

TEST_F(QuindoPlay, MotionIsScaledByTheMeasuredFrameTime) {
    previous_ticks = 50000;
    FakeClock::now = 50500;  // a long frame of half a second
    key_state[SDLK_RIGHT] = 1;
    play_frame_update();
    EXPECT_FLOAT_EQ(0.5f, frame_seconds);
    EXPECT_FLOAT_EQ(109 + 37.5f, player().x);
    EXPECT_FLOAT_EQ(37 + 20.0f, objects[kEnemy1].x);
    EXPECT_FLOAT_EQ(143 - 20.0f, objects[kEnemy1 + 1].x);
    EXPECT_EQ(0.0f, player().vel_x) << "the block moves only while a direction is held";
}

TEST_F(QuindoPlay, SpeedUpComesEveryTenSecondsOnTheClockAndSurvivesResets) {
    const struct {
        int last;
        uint32_t now;
        bool speeds_up;
    } cases[] = {
        {0, 9999, false},     {0, 10000, true},     {40000, 49999, false},
        {40000, 50000, true}, {40000, 65000, true},  // late: one step, counted from now
    };
    for (const auto& c : cases) {
        reset_objects();
        last_speed_up = c.last;
        FakeClock::now = c.now;
        speed_up();
        EXPECT_EQ(c.speeds_up ? 85.0f : 75.0f, player().speed_x) << c.now;
        EXPECT_EQ(c.speeds_up ? 50.0f : 40.0f, objects[kEnemy4].speed_y) << c.now;
        EXPECT_EQ(c.speeds_up ? static_cast<int>(c.now) : c.last, last_speed_up);
    }
    // A restart or a new game keeps last_speed_up: the next speed-up is due 10 s after the last
    // one, not 10 s after the reset.
    last_speed_up = 48000;
    FakeClock::now = 53000;
    reset_objects();
    FakeClock::now = 58000;
    speed_up();
    EXPECT_EQ(85.0f, player().speed_x);
}

// The black fill is left out only where the background hides all of it; the screen shows the
// same either way.
TEST_F(QuindoPlay, TheBackgroundCoversTheScreenOnlyWholeAndOpaque) {
    EXPECT_TRUE(covers_screen(background));
    SDL_Surface* small = make_block(320, 239, 0, 0, 80);
    SDL_Surface* keyed = make_block(320, 240, 0, 0, 80);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, SDL_MapRGB(keyed->format, 0, 0, 80));
    SDL_Surface* blended = make_block(320, 240, 0, 0, 80);
    SDL_SetAlpha(blended, SDL_SRCALPHA, 128);
    EXPECT_FALSE(covers_screen(small));
    EXPECT_FALSE(covers_screen(keyed));
    EXPECT_FALSE(covers_screen(blended));
    EXPECT_FALSE(covers_screen(nullptr));

    SDL_Surface* const whole = background;
    for (SDL_Surface* picture : {whole, small, keyed}) {
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 200, 10, 10));
        background = picture;
        draw_background();
        // The blue of the picture where it shows, black where its key or its end leaves the fill.
        const bool shows = picture != keyed;
        EXPECT_EQ(shows, screen_rgb(5, 5).b != 0);
        EXPECT_EQ(shows, screen_rgb(319, 238).b != 0);
        EXPECT_EQ(picture == whole, screen_rgb(0, 239).b != 0);  // below the short one
        EXPECT_EQ(0, screen_rgb(319, 239).r);                    // nothing of the red is left
    }
    background = whole;
    SDL_FreeSurface(small);
    SDL_FreeSurface(keyed);
    SDL_FreeSurface(blended);
}

TEST_F(QuindoPlay, CountdownDigits) {
    EXPECT_STREQ("3", countdown_text(0));
    EXPECT_STREQ("2", countdown_text(1));
    EXPECT_STREQ("1", countdown_text(2));
    EXPECT_EQ(nullptr, countdown_text(3));
}

// A whole game through play_game, with frames run on the fake clock and input pushed as events.
class QuindoWholeGame : public QuindoPlay {
protected:
    void SetUp() override {
        QuindoPlay::SetUp();
        write_file(dir_.file("quindo/.keep"), "");
        // The game plays and halts samples only with the mixer open, as after start-up.
        SDL_InitSubSystem(SDL_INIT_AUDIO);
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256));
    }
    void TearDown() override {
        Mix_CloseAudio();
        QuindoPlay::TearDown();
    }
    // Skips the countdown, then presses ESC once `seconds` have been survived; B passes the
    // wait and START accepts the name.
    void play_until(int seconds) {
        FakeFrames::on_frame = [this, seconds](int frame) {
            if (frame == 1)
                push_key(SDLK_d, true);
            if (frame == 2)
                push_key(SDLK_d, false);
            if (frame > 2 && !esc_pushed_ && survival_seconds() >= seconds) {
                push_key(SDLK_ESCAPE, true);
                esc_pushed_ = true;
            }
            if (frame == 4)
                player_y_in_second_frame_ = objects[kPlayer].y;
            if (entering_name_)
                push_key(SDLK_x, true);
        };
        FakeClock::on_delay = [this] {
            push_key(SDLK_d, true);  // the wait after "Game Over"
            frames_at_wait_ = FakeFrames::frames;
            entering_name_ = true;
            FakeClock::on_delay = nullptr;
        };
        play_game();
    }
    TempDir dir_{TempDir::Mode::enter};
    bool esc_pushed_ = false;
    bool entering_name_ = false;
    bool closed_ = false;
    float player_y_in_second_frame_ = 0;
    int frames_at_wait_ = -1;
};

TEST_F(QuindoWholeGame, EscEndsInGameOverTheWaitAndTheTable) {
    play_until(0);
    EXPECT_EQ(0, game_over) << "cleared at the end of the game";
    const std::vector<uint8_t> bytes = read_bytes(dir_.file("quindo/scores.dat"));
    ASSERT_EQ(kScoreFileSize, bytes.size());
    // 0 seconds ties with the whole default table: the new name enters last.
    const std::string tenth(bytes.begin() + 216, bytes.begin() + 240);
    EXPECT_EQ(std::string("A               \0\0\0\0\0\0\0\0", 24), tenth);
    EXPECT_EQ(std::string("TALBRENOX\0", 10),
              std::string(bytes.begin() + 192, bytes.begin() + 202));
}

TEST_F(QuindoWholeGame, UntouchedTheBlockIsCaughtWithinAboutASecond) {
    int frames_played = 0;
    FakeFrames::on_frame = [&frames_played](int frame) {
        if (frame == 1)
            push_key(SDLK_d, true);
        if (frame > 2)
            ++frames_played;
        if (game_over == 1)
            push_mouse_button(1, true);  // the wait after "Game Over" passes on the mouse
    };
    scores[kScoreCount - 1].seconds = 5;
    play_game();
    // e1 (32 x 32) flies down-right from (37, 37) at 40 px/s; its corner reaches the block's
    // (109, 108) after 40 px, one second: 60 frames after the first, whose positions are reset.
    EXPECT_GE(frames_played, 60);
    EXPECT_LE(frames_played, 62);
}

TEST_F(QuindoWholeGame, ThePointerIsWarpedOnePixelBelowTheStart) {
    play_until(0);
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    EXPECT_EQ(109, x);
    EXPECT_EQ(109, y);
    EXPECT_EQ(108.0f, objects[kPlayer].y) << "the block's own start";
}

TEST_F(QuindoWholeGame, AQuitDuringPlayLetsTheGameRunToItsEnd) {
    push_quit();  // taken in the countdown's first frame
    play_until(0);
    EXPECT_EQ(1, quit_requested);
    EXPECT_TRUE(file_exists(dir_.file("quindo/scores.dat"))) << "the name entry still ran";
}

TEST_F(QuindoWholeGame, ATimeBelowTheTenthRecordGoesBackToTheMenu) {
    scores[kScoreCount - 1].seconds = 1;
    play_until(0);
    EXPECT_FALSE(file_exists(dir_.file("quindo/scores.dat")));
    EXPECT_EQ(frames_at_wait_, FakeFrames::frames) << "no name-entry frame was drawn";
}

// The desktop window's close button abandons a game under way: no "Game Over" wait, no name entry,
// no score file; the menu then ends the program.
TEST_F(QuindoWholeGame, TheWindowsCloseButtonAbandonsTheGame) {
    bool waited = false;
    FakeFrames::on_frame = [](int frame) {
        if (frame == 1)
            push_key(SDLK_d, true);  // past the countdown
        if (frame == 5)
            press_close_button();
    };
    FakeClock::on_delay = [&waited] { waited = true; };
    play_game();
    EXPECT_EQ(1, quit_requested);
    EXPECT_FALSE(waited);
    EXPECT_FALSE(file_exists(dir_.file("quindo/scores.dat")));
    EXPECT_LE(FakeFrames::frames, 6);
}

// Closed during the name entry, the name is accepted as it stands (as ESC accepts it) and saved.
TEST_F(QuindoWholeGame, TheWindowsCloseButtonAcceptsTheNameAsItStands) {
    FakeFrames::on_frame = [this](int frame) {
        if (frame == 1)
            push_key(SDLK_d, true);
        if (frame == 2)
            push_key(SDLK_d, false);
        if (frame > 2 && !esc_pushed_) {
            push_key(SDLK_ESCAPE, true);
            esc_pushed_ = true;
        }
        if (entering_name_ && !closed_) {
            press_close_button();
            closed_ = true;
        }
    };
    FakeClock::on_delay = [this] {
        push_key(SDLK_d, true);  // the wait after "Game Over"
        entering_name_ = true;
        FakeClock::on_delay = nullptr;
    };
    play_game();
    EXPECT_EQ(1, quit_requested);
    const std::vector<uint8_t> bytes = read_bytes(dir_.file("quindo/scores.dat"));
    ASSERT_EQ(kScoreFileSize, bytes.size());
    EXPECT_EQ(std::string("A               \0", 17),
              std::string(bytes.begin() + 216, bytes.begin() + 233));
}

// FIX(quindo-quit-signals): SIGTERM in play abandons the game as the close button does; before, SDL
// made it a quit event, which play only notes, and the game ran on to its end.
TEST_F(QuindoWholeGame, ASignalAbandonsTheGameAtOnce) {
    EXPECT_EXIT(
        {
            quit_signals_install();
            bool waited = false;
            FakeFrames::on_frame = [](int frame) {
                if (frame == 1)
                    push_key(SDLK_d, true);  // past the countdown
                if (frame == 5)
                    std::raise(SIGTERM);
            };
            FakeClock::on_delay = [&waited] { waited = true; };
            play_game();
            const bool abandoned = quit_requested == 1 && !waited && FakeFrames::frames <= 6 &&
                                   !file_exists(dir_.file("quindo/scores.dat"));
            std::exit(abandoned ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
