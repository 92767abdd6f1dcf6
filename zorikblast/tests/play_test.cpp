// The play state's timers and switches: pause presses, the ship's loss and return, game over,
// a cleared world and SELECT.
#include <gtest/gtest.h>

#include <vector>

#include "play.h"
#include "test_support.h"

namespace {

// The flag old_start is 1 while START is up and 0 while it is held. The calls go held, released,
// pressed, still held, and the third alone counts. Starting from 0 stands for a button that was
// already down when play began, so that press must not pause the game. Each call depends on the
// flag the one before it left, so the order matters.
TEST(StartPress, OnlyAPressAfterAReleaseCounts) {
    Game game = zt::game_in_play();
    game.old_start = 0;  // START held since before
    const Pad start = pad_with({kPadStart});
    const Pad none;
    EXPECT_FALSE(start_pressed_anew(game, start));
    EXPECT_FALSE(start_pressed_anew(game, none));
    EXPECT_EQ(1, game.old_start);
    EXPECT_TRUE(start_pressed_anew(game, start));
    EXPECT_EQ(0, game.old_start);
    EXPECT_FALSE(start_pressed_anew(game, start));
}

// A set play_ingame is a request for one restart: play_begin halts the old music, then queues the
// in-game music to loop, and clears the flag. The second call with the flag at 0 queues nothing,
// so calling play_begin in every step does not restart the music.
TEST(PlayBegin, TheInGameMusicRestartsWhenAsked) {
    Game game = zt::game_in_play();
    game.play_ingame = 1;
    AudioCues audio;
    play_begin(game, audio);
    ASSERT_EQ(2u, audio.size());
    EXPECT_EQ(AudioCue::Kind::halt_music, audio[0].kind);
    EXPECT_EQ(1, audio.count(Music::ingame));
    EXPECT_EQ(kMusicForever, audio[1].loops);
    EXPECT_EQ(0, game.play_ingame);
    audio.clear();
    play_begin(game, audio);
    EXPECT_EQ(0u, audio.size());
}

// Runs play_finish until the ship is back or `limit` steps; returns the steps taken.
int steps_until_ship_returns(Game& game, AudioCues& audio, int limit = 1000) {
    // Counting from 1 makes the result the number of the step in which ship_dead fell to 0.
    for (int step = 1; step <= limit; ++step) {
        play_finish(game, Pad{}, audio);
        if (game.ship_dead == 0)
            return step;
    }
    // No step count is negative, so a ship that stays away fails the comparison in the caller
    // instead of looping for ever.
    return -1;
}

// The position and speed are set away from their resting values so that the return has something
// to reset. The timer reads 200 again afterwards, and both sound flags are back at 1, so the next
// loss runs the same way and is heard.
TEST(ShipLoss, TheShipReturnsInThe200thStepAtX144AtRest) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.lives = 2;
    game.ship_x = 17.0f;
    game.ship_speed = 3.0f;
    AudioCues audio;
    EXPECT_EQ(200, steps_until_ship_returns(game, audio));
    EXPECT_EQ(144.0f, game.ship_x);
    EXPECT_EQ(0.0f, game.ship_speed);
    EXPECT_EQ(200, game.respawn_timer);
    EXPECT_EQ(1, audio.count(Sample::ohno));
    EXPECT_EQ(1, audio.count(Sample::okay));
    EXPECT_EQ(1, game.play_ohno);
    EXPECT_EQ(1, game.play_okay);
}

// The timer is read after the step, so it shows 199 after step 1 and 121 after step 79; step 80
// gives 120, which is no longer above the limit. Stopping at 150 steps stays short of the ship's
// return, which would reload the timer to 200 and add a firing step to the count.
TEST(ShipLoss, EnemiesFireFor79StepsAfterTheLoss) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.lives = 2;
    AudioCues audio;
    int firing_steps = 0;
    for (int step = 0; step < 150; ++step) {
        play_finish(game, Pad{}, audio);
        firing_steps += game.respawn_timer > 120 ? 1 : 0;
    }
    EXPECT_EQ(79, firing_steps);
}

// One field, gameover_timer, serves two waits: it counts the 60 steps still spent in the play
// state and is then loaded with 650 for the game-over screen. play_sound is 1 at the switch, which
// lets that screen start its own music.
TEST(GameOver, SixtyStepsAfterTheLastShipPlaySwitchesToGameOverFor650Steps) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.lives = 0;
    AudioCues audio;
    EXPECT_EQ(60, zt::steps_in_state(game, 1000, [&] { play_finish(game, Pad{}, audio); }));
    EXPECT_EQ(kStateGameOver, game.gamestate);
    EXPECT_EQ(650, game.gameover_timer);
    EXPECT_EQ(1, game.play_sound);
    EXPECT_EQ(60, audio.halts());  // the music is halted in every one of those steps
    EXPECT_EQ(1, game.ship_dead);  // with no lives left the ship never returns
}

// The ship's return is what sets play_ohno back to 1. After the last loss there is no return, so
// the flag stays 0 and carries over into the next game.
TEST(GameOver, TheLastShipsLossLeavesPlayOhnoClearedForTheNextGame) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.lives = 0;
    AudioCues audio;
    while (game.gamestate == kStatePlay)
        play_finish(game, Pad{}, audio);
    EXPECT_EQ(1, audio.count(Sample::ohno));
    EXPECT_EQ(0, game.play_ohno);
    // A new game does not set it again: its first loss is silent.
    set_new_game(game);
    // The timers have their own set-up routine, separate from set_new_game; a restart calls both
    // before play is chosen.
    set_new_game_timers(game);
    game.gamestate = kStatePlay;
    game.ship_dead = 1;
    game.lives = 2;
    // Without this the cue from the first game would still be counted below.
    audio.clear();
    steps_until_ship_returns(game, audio);
    EXPECT_EQ(0, audio.count(Sample::ohno));
    EXPECT_EQ(1, game.play_ohno);
}

// Thirty steps are half of the 60-step delay, so the state is still play when SELECT arrives. The
// press ends the wait at once, and play_menu asks the title for its music.
TEST(GameOver, SelectInTheDelayReturnsToTheTitle) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.lives = 0;
    AudioCues audio;
    for (int step = 0; step < 30; ++step)
        play_finish(game, Pad{}, audio);
    play_finish(game, pad_with({kPadSelect}), audio);
    EXPECT_EQ(kStateTitle, game.gamestate);
    EXPECT_EQ(1, game.play_menu);
    EXPECT_EQ(1, audio.count(Sample::select));
}

// The two shots sit in slots 1 and 39, so clearing just the front of the pools would leave one of
// them alive. SELECT is pressed in the same step to pin the order of the checks: the cleared world
// is handled and the press has no effect, not even its sound.
TEST(Cleared, TheStepOfTheLastKillRemovesTheShotsAndSwitchesToWorldCleared) {
    Game game = zt::game_in_play();
    game.cleared = 1;
    game.player_shots[1].active = 1;
    game.enemy_shots[39].active = 1;
    AudioCues audio;
    play_finish(game, pad_with({kPadSelect}), audio);  // SELECT loses to the cleared world
    EXPECT_EQ(kStateCleared, game.gamestate);
    EXPECT_EQ(0, active_player_shots(game));
    EXPECT_EQ(0, active_enemy_shots(game));
    EXPECT_EQ(1, audio.halts());
    EXPECT_EQ(0, audio.count(Sample::select));
}

// A step with nothing lost, cleared or pressed adds one to both counters and leaves the state
// alone.
TEST(PlayFinish, CountsTheFormationsStepsAndTheFireGap) {
    Game game = zt::game_in_play();
    game.move_counter = 4;
    game.fire_cooldown = 9;
    AudioCues audio;
    play_finish(game, Pad{}, audio);
    EXPECT_EQ(5, game.move_counter);
    EXPECT_EQ(10, game.fire_cooldown);
    EXPECT_EQ(kStatePlay, game.gamestate);
}

// At 4.0000005 the speed is not below the limit of 4.0, so holding right adds nothing and the step
// takes 0.2 off. The ship moves to about 147.8; rounding would give 148, truncation gives 147.
TEST(PlayUpdate, TheShipsIntegerPositionFollowsItsFloatTruncated) {
    Game game = zt::game_in_play();
    game.ship_speed = 0x1.000002p+2f;
    AudioCues audio;
    play_update(game, pad_with({kPadRight}), audio);
    EXPECT_EQ(static_cast<int32_t>(game.ship_x), game.ship_sprite_x);
    EXPECT_EQ(147, game.ship_sprite_x);  // 144 + 3.8000004
}

// The leftover speed and both pressed buttons would move the ship and fire a shot if it were
// alive, so a skipped check on ship_dead shows up in one of the two results.
TEST(PlayUpdate, ADestroyedShipNeitherMovesNorFires) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.ship_speed = 2.0f;
    AudioCues audio;
    play_update(game, pad_with({kPadRight, kPadX}), audio);
    EXPECT_EQ(144.0f, game.ship_x);
    EXPECT_EQ(0, active_player_shots(game));
}

// One blink lasts 39 steps, so 78 steps cover two full turns and also check that the counter wraps
// correctly.
TEST(Blink, HiddenFor13StepsThenShownFor26) {
    int32_t draw = 0;
    std::vector<bool> shown;
    for (int step = 0; step < 78; ++step)
        shown.push_back(blink_step(draw));
    for (int step = 0; step < 78; ++step)
        EXPECT_EQ(step % 39 >= 13, shown[step]) << step;
}

// The pause label and the game-over caption share one counter, which is not reset between them. It
// grows by 2 a step, so 20 steps leave 40, past the hidden part of 13 steps (26), and the next
// step is shown.
TEST(Blink, TheCaptionStartsWhereThePauseLabelLeftTheCounter) {
    int32_t draw = 0;
    for (int step = 0; step < 20; ++step)
        blink_step(draw);  // the pause
    EXPECT_EQ(40, draw);
    EXPECT_TRUE(blink_step(draw));  // game over: shown at once
}

}  // namespace
