// Play as the pad drives it: the input table, the waits, the frame loop, game over and restart.
#include <gtest/gtest.h>

#include "frame_loop.h"
#include "framework/frame_pacer.h"
#include "game_over.h"
#include "game_state.h"
#include "input.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "screens.h"
#include "scripted_clock.h"
#include "scripted_drawing_test.h"
#include "tests/support/close_button.h"
#include "topten.h"
#include "waits.h"
#include "world.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

// Starts each test with a player at (600, 500) in still water, no islands and three predators far
// off at (100, 100), so whatever moves, dies or scores comes from the buttons or values the test
// sets itself.
class Play : public ScriptedDrawingTest {
protected:
    void SetUp() override {
        ScriptedDrawingTest::SetUp();
        make_still_sea(10);
        make_fish(3, 600, 500);
        // The two other fish are sent well away from the player, so that he meets neither by
        // chance.
        fish_table[1].x = fish_table[2].x = 1100;
        fish_table[1].y = fish_table[2].y = 900;
        make_predators(3, 100, 100);
        make_islands({});
    }
};

TEST_F(Play, DirectionsSteerThePlayerAndStayAfterRelease) {
    struct Case {
        int button;
        int16_t direction;
    };
    // Directions are numbered as on a numeric keypad: 8 up, 2 down, 4 left, 6 right, the diagonals
    // at the corners.
    const Case cases[] = {{kPadUp, 8},   {kPadUpLeft, 7},    {kPadLeft, 4},  {kPadDownLeft, 1},
                          {kPadDown, 2}, {kPadDownRight, 3}, {kPadRight, 6}, {kPadUpRight, 9}};
    for (const Case& c : cases) {
        // Press and release are both queued before the one call to game_input, which must read
        // both and still keep the direction.
        push_pad(c.button);
        push_pad(c.button, false);
        EXPECT_EQ(0, game_input());
        EXPECT_EQ(c.direction, player().direction);
    }
    EXPECT_EQ(0, game_input());  // nothing pending
}

TEST_F(Play, LPausesAndResumesAndLWithRQuits) {
    push_pad(kPadL);
    push_pad(kPadL, false);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(1, paused);
    // L is not released this time, so it stays marked as held and R alone completes the chord
    // below.
    push_pad(kPadL);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(0, paused);
    EXPECT_EQ(1, l_held);
    push_pad(kPadR);
    EXPECT_EQ(1, game_input());
}

TEST_F(Play, AResumesAPauseAndDoesNothingElseWhileTheFishLives) {
    paused = 1;
    push_pad(kPadA);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(0, paused);
    // A restart sets the frame counter to 0, so a counter still at 40 shows that A started no new
    // play.
    frame_counter = 40;
    push_pad(kPadA);
    EXPECT_EQ(0, game_input());
    EXPECT_EQ(40, frame_counter);
}

TEST_F(Play, BRenewsTheBoostOnlyWhenItHasNearlyRunOut) {
    struct Case {
        int16_t before, after;
    };
    // The limit lies between 4 and 3: a boost of 4 is left alone, one of 3 or less goes back to
    // 16.
    const Case cases[] = {{16, 16}, {4, 4}, {3, 16}, {2, 16}, {0, 16}};
    for (const Case& c : cases) {
        boost = c.before;
        push_pad(kPadB);
        game_input();
        EXPECT_EQ(c.after, boost) << c.before;
    }
}

TEST_F(Play, XTogglesTheMiniMap) {
    push_pad(kPadX);
    game_input();
    EXPECT_EQ(1, minimap_visible);
    push_pad(kPadX);
    game_input();
    EXPECT_EQ(0, minimap_visible);
}

TEST_F(Play, SdlsQuitEventEndsOnlyThePlay) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event marks the player as eaten, which is what lets the normal game-over path
    // follow.
    EXPECT_EQ(FrameEnd::quit, play_frame());
    EXPECT_EQ(kEaten, player().state);
    // The game-over wait follows: the program goes on.
    scripted_clock::schedule(1100, kPadA);
    EXPECT_TRUE(game_over());
}

// The desktop window's close button, which queues SDL's quit event too, ends the game and not
// only the play: the way out of L + R in a wait, with no game-over screen. A wait for a button
// answers "quit" once the window is closed.
TEST_F(Play, TheWindowsCloseButtonEndsTheGameFromPlayAndFromAWait) {
    screen = display_set_video_mode(320, 240, 24, 0);
    ASSERT_NE(nullptr, screen);
    // One press serves all four checks: EXPECT_EXIT runs its statement in a child process, so the
    // test itself goes on with the window still closed.
    press_close_button();
    // The menu program is missing on this machine, so the way out ends with status 0.
    EXPECT_EXIT(run_play(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(1, wait_button());
    EXPECT_EXIT(pause_and_drain(1000), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(show_help(), testing::ExitedWithCode(0), "");
}

TEST_F(Play, TheFirstViewIsTheMiniMapUnderTheStartMessage) {
    scripted_clock::schedule(5, kPadStart);
    show_save_the_fish();
    EXPECT_EQ(0x2C4486u, pixel_rgb(screen, 300, 150));
    // This point and the next lie two pixels apart on each axis and differ in colour, which pins
    // an edge of the drawing between them.
    EXPECT_EQ(0x80B5ECu, pixel_rgb(screen, 75, 91));
    EXPECT_EQ(0x000000u, pixel_rgb(screen, 73, 89));
}

TEST_F(Play, RShowsTheThreeHelpScreensAndPlayGoesOn) {
    push_pad(kPadR);
    push_pad(kPadR, false);
    // Each screen's wait ends with a 500 ms pause that drops presses, so the times must lie
    // further apart than that: the press at 10 leads to a pause until 510, and only then can the
    // one at 600 count.
    scripted_clock::schedule(10, kPadStart);
    scripted_clock::schedule(600, kPadB);
    scripted_clock::schedule(1200, kPadY);
    EXPECT_EQ(0, game_input());
    // The third screen is the top ten, over the frame picture.
    EXPECT_EQ(kScreenPictureColours[2], pixel_rgb(screen, 2, 2));
    // The release queued behind the press was read too; otherwise R would stay marked and L alone
    // would quit later.
    EXPECT_EQ(0, r_held);
}

TEST_F(Play, AWaitSleepsAMillisecondPerPassAndEndsOnceTheQueueIsEmpty) {
    scripted_clock::schedule(7, kPadStart);
    scripted_clock::schedule(7, kPadSelect);
    // X comes behind two presses that already end the wait, so the map toggles only if the pass
    // reads its queue to the end.
    scripted_clock::schedule(7, kPadX);
    EXPECT_EQ(0, wait_button());
    EXPECT_EQ(7, scripted_clock::one_ms_sleeps());
    // Both presses ended one wait, X toggled the view, and the 500 ms pause followed.
    EXPECT_EQ(1, minimap_visible);
    EXPECT_EQ(507u, scripted_clock::now());
}

TEST_F(Play, DirectionsXAndVolumeDoNotEndAWait) {
    scripted_clock::schedule(3, kPadUp);
    scripted_clock::schedule(4, kPadX);
    scripted_clock::schedule(5, kPadVolumeUp);
    scripted_clock::schedule(50, kPadStickPressed);
    EXPECT_EQ(0, wait_button());
    // The clock tells which press ended the wait: 50 + 500 = 550. Had the volume button at 5 done
    // it, the clock would show 505.
    EXPECT_EQ(550u, scripted_clock::now());
}

TEST_F(Play, LWithRQuitsAWait) {
    // R alone must not end the wait: the pause after it would swallow L and the answer would be 0.
    scripted_clock::schedule(3, kPadR);
    scripted_clock::schedule(4, kPadL);
    EXPECT_EQ(1, wait_button());
}

TEST_F(Play, AReleaseDroppedInTheDrainLeavesTheButtonHeld) {
    // L is pressed in the wait and released during the 500 ms pause: the release is dropped.
    scripted_clock::schedule(3, kPadL);
    // The wait is over by 4 ms at the latest, so the release at 200 falls inside the pause that
    // follows.
    scripted_clock::schedule(4, kPadStart);
    scripted_clock::schedule(200, kPadL, false);
    EXPECT_EQ(0, wait_button());
    EXPECT_EQ(1, l_held);
    // So R alone now counts as the chord.
    push_pad(kPadR);
    EXPECT_EQ(1, game_input());
}

TEST_F(Play, OnlyTheGameOverWaitRespawnsADeadFish) {
    player().state = kEaten;
    frame_counter = 99;
    scripted_clock::schedule(3, kPadA);
    EXPECT_EQ(0, wait_button());
    EXPECT_EQ(kEaten, player().state);
    EXPECT_EQ(99, frame_counter);
    // Scheduled times are absolute, and the first wait with its pause has already moved the clock
    // to 503, so the second press is set relative to now.
    scripted_clock::schedule(scripted_clock::now() + 3, kPadA);
    EXPECT_EQ(0, wait_button(OnA::respawns_player));
    EXPECT_EQ(kAlive, player().state);
    EXPECT_EQ(0, frame_counter);
}

TEST_F(Play, PredatorsWakeOneEvery25Frames) {
    minimap_visible = 1;
    for (int frame = 1; frame <= 100; ++frame) {
        ASSERT_EQ(FrameEnd::next_frame, play_frame());
        if (frame == 24) {
            EXPECT_EQ(0, active_predators);
        } else if (frame == 25) {
            EXPECT_EQ(1, active_predators);
        } else if (frame == 50) {
            EXPECT_EQ(2, active_predators);
        }
    }
    // The third predator woke at frame 75. Frame 100 is a multiple of 25 too, but the table holds
    // only three, so the count stays there.
    EXPECT_EQ(3, active_predators);
    EXPECT_EQ(100, frame_counter);
}

TEST_F(Play, TheFrameCounterWrapsAtSixteenBits) {
    // The counter is signed, so the frame after 32767 is -32768; code that compares or divides it
    // must expect negative values.
    frame_counter = 32767;
    play_frame();
    EXPECT_EQ(-32768, frame_counter);
}

TEST_F(Play, APausedFrameMovesNothing) {
    paused = 1;
    // Direction 6 would carry the player to the right, so an unchanged x proves that the pause
    // held him.
    player().direction = 6;
    play_frame();
    EXPECT_EQ(600, player().x);
    EXPECT_EQ(0, frame_counter);
}

TEST_F(Play, QuittingKillsTheFishAndEndsPlayAtOnce) {
    // L by itself would only pause; with R read in the same frame the chord wins and the frame
    // answers quit.
    push_pad(kPadL);
    push_pad(kPadR);
    EXPECT_EQ(FrameEnd::quit, play_frame());
    EXPECT_EQ(kEaten, player().state);
}

TEST_F(Play, AInTheFrameOfDeathStartsANewPlayAtOnce) {
    // The predator stands on the player's spot, so he is caught in this frame. A restarts only
    // when the fish is dead, so it has to be read after the catch for the frame to end with a
    // living player and a score of 0.
    active_predators = 1;
    predator_table[0].x = 600;
    predator_table[0].y = 500;
    predator_table[0].direction = 5;  // stays put this frame
    score = 30;
    push_pad(kPadA);
    EXPECT_EQ(FrameEnd::next_frame, play_frame());
    EXPECT_EQ(kAlive, player().state);
    EXPECT_EQ(0, score);
}

TEST_F(Play, PlayRunsUntilThePlayerIsEaten) {
    // The predator starts 30 below the player and heads up (8) while he stays put (5), so they
    // must meet; run_play returns only when play ends.
    active_predators = 1;
    predator_table[0].x = 600;
    predator_table[0].y = 530;
    predator_table[0].direction = 8;
    predator_table[0].speed = 6;
    player().direction = 5;
    run_play();
    EXPECT_EQ(kEaten, player().state);
    EXPECT_GT(frame_counter, 0);
}

TEST_F(Play, GameOverTakesTheDeductionAndAStartsANewPlay) {
    player().state = kEaten;
    score = 50;
    kills = 0;
    paused = 1;
    // A press during the second's pause is dropped; the one after it counts.
    scripted_clock::schedule(500, kPadA);
    scripted_clock::schedule(1100, kPadA);
    EXPECT_TRUE(game_over());
    // The restart clears the score, so the result of the finished play has to be read from
    // current_entry. With no kills nothing is deducted and it stays 50.
    EXPECT_EQ(50, current_entry.score);
    EXPECT_EQ(kAlive, player().state);
    EXPECT_EQ(0, score);
    // The pause survives the restart.
    EXPECT_EQ(1, paused);
}

TEST_F(Play, GameOverWithAnotherButtonLeadsToTheClosingSequence) {
    player().state = kEaten;
    score = 50;
    // Eight kills cost 2 points here, 50 to 48. Without a restart the reduced score stays in
    // place.
    kills = 8;
    scripted_clock::schedule(1100, kPadStart);
    EXPECT_FALSE(game_over());
    EXPECT_EQ(48, score);
    EXPECT_EQ(kEaten, player().state);
}

TEST(Chord, EachHalfIsMarkedByItsPressAndClearedByItsRelease) {
    // There is no fixture here, and the held marks are globals, so the test resets them itself
    // before and after.
    game_state_reset();
    EXPECT_FALSE(chord_press(kPadA));
    EXPECT_FALSE(chord_press(kPadL));
    EXPECT_EQ(1, l_held);
    EXPECT_EQ(0, r_held);
    chord_release(kPadA);
    EXPECT_EQ(1, l_held);
    EXPECT_TRUE(chord_press(kPadR));
    chord_release(kPadL);
    EXPECT_EQ(0, l_held);
    EXPECT_EQ(1, r_held);
    // The order of the halves does not matter: here R is already held and L completes the chord.
    EXPECT_TRUE(chord_press(kPadL));
    chord_release(kPadR);
    chord_release(kPadL);
    EXPECT_EQ(0, l_held);
    EXPECT_EQ(0, r_held);
    EXPECT_FALSE(chord_press(kPadR));
    game_state_reset();
}

}  // namespace
