// The screens around play: world cleared, world intro and its set-up, game over, and the values
// of a new game.
#include <gtest/gtest.h>

#include <vector>

#include "screens.h"
#include "test_support.h"

namespace {

// The fields are first set to values from late in a game, so a field that set_new_game forgets
// keeps its old value and fails. The enemy count of 18 has to agree with the 6 columns and 3 rows.
TEST(NewGame, StartsAtWorldOneWithThreeLivesAndEveryShotCleared) {
    Game game = zt::game_in_play();
    game.world = 17;
    game.score = 123456;
    game.lives = 0;
    game.max_player_shots = 5;
    game.cooldown_base = 14;
    game.formation_cols = 8;
    game.formation_rows = 5;
    for (PlayerShot& shot : game.player_shots)
        shot.active = 1;
    for (EnemyShot& shot : game.enemy_shots)
        shot.active = 1;
    set_new_game(game);
    EXPECT_EQ(1, game.world);
    EXPECT_EQ(0, game.score);
    EXPECT_EQ(3, game.lives);
    EXPECT_EQ(0, game.extra_lives);
    EXPECT_EQ(6, game.formation_cols);
    EXPECT_EQ(3, game.formation_rows);
    EXPECT_EQ(18, game.enemies_left);
    EXPECT_EQ(3, game.max_player_shots);
    EXPECT_EQ(10, game.cooldown_base);
    EXPECT_EQ(20, game.fire_cooldown);
    EXPECT_EQ(50, game.move_speed);
    // Every slot of both pools, also the slots 3 to 5 that this game's first worlds never use.
    for (const PlayerShot& shot : game.player_shots)
        EXPECT_EQ(0, shot.active);
    for (const EnemyShot& shot : game.enemy_shots)
        EXPECT_EQ(0, shot.active);
}

// A ship still marked as dead and a timer below zero are what a finished game can leave behind.
// Without this reset the new game would begin with a loss. The 60 is the delay inside play; the
// longer wait of the game-over screen is loaded later.
TEST(NewGame, TheTimersAreSetOncePlayIsChosen) {
    Game game;
    game.ship_dead = 1;
    game.respawn_timer = -40;
    set_new_game_timers(game);
    EXPECT_EQ(0, game.ship_dead);
    EXPECT_EQ(200, game.respawn_timer);
    EXPECT_EQ(0, game.cleared);
    EXPECT_EQ(250, game.clear_timer);
    EXPECT_EQ(250, game.intro_timer);
    EXPECT_EQ(60, game.gameover_timer);
}

// The length of the screen is counted in steps, not in milliseconds; the clock passed in does not
// shorten it. On leaving, the timer is loaded again and both sound flags return to 1, ready for
// the next cleared world. The music starts once although the update runs 250 times.
TEST(WorldCleared, After250StepsTheNextWorldsIntro) {
    Game game = zt::game_in_play();
    game.gamestate = kStateCleared;
    game.world = 3;
    AudioCues audio;
    uint32_t now = 10000;
    const int steps = zt::steps_in_state(game, 1000, [&] {
        cleared_update(game, now, audio);
        now += 17;
    });
    EXPECT_EQ(250, steps);
    EXPECT_EQ(kStateIntro, game.gamestate);
    EXPECT_EQ(4, game.world);
    EXPECT_EQ(250, game.clear_timer);
    EXPECT_EQ(1, game.play_clear);
    EXPECT_EQ(1, game.play_sound);
    EXPECT_EQ(1, audio.count(Music::clear));
}

// The clock moves 100 ms a step, and 20 steps are far too few to end the screen. The first
// firework goes up at once.
TEST(WorldCleared, AFireworkEvery600MsAtARandomPlaceWithItsSound) {
    Game game = zt::game_in_play();
    game.gamestate = kStateCleared;
    AudioCues audio;
    std::vector<uint32_t> launched;
    for (uint32_t now = 5000; now < 7000; now += 100) {
        const int before = active_explosions(game.explosion);
        cleared_update(game, now, audio);
        // A launch shows as a rise in the number of active explosions across one update.
        if (active_explosions(game.explosion) > before)
            launched.push_back(now);
    }
    // More than 600 ms apart: every 700 ms at 100 ms a step.
    EXPECT_EQ((std::vector<uint32_t>{5000, 5700, 6400}), launched);
    EXPECT_EQ(3, audio.count(Sample::artifice));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kExplosionFirework, game.explosion[i].kind);
        EXPECT_LT(game.explosion[i].x, 256);
        EXPECT_LT(game.explosion[i].y, 176);
    }
}

// The intro plays its own music once and leaves play_ingame at 1, which makes play_begin start the
// in-game music in the next state. The timer is loaded again for the intro of the following world.
TEST(WorldIntro, On250thStepTheWorldIsSetUpAndPlayBegins) {
    Game game = zt::game_in_play();
    game.gamestate = kStateIntro;
    game.intro_timer = 250;
    game.play_sound = 1;
    AudioCues audio;
    EXPECT_EQ(250, zt::steps_in_state(game, 1000, [&] { intro_update(game, audio); }));
    EXPECT_EQ(kStatePlay, game.gamestate);
    EXPECT_EQ(1, audio.count(Music::begin));
    EXPECT_EQ(1, game.play_ingame);
    EXPECT_EQ(250, game.intro_timer);
}

// Fireworks use the same explosion pool as play does. Emptying it in the intro keeps leftovers
// from the cleared screen out of the next world.
TEST(WorldIntro, FireworksStillBurningVanishInTheFirstStep) {
    Game game = zt::game_in_play();
    game.gamestate = kStateIntro;
    CreateExplosion(game.explosion, 10, 10, 0, 0, kExplosionFirework, 0, 0, 0);
    AudioCues audio;
    intro_update(game, audio);
    EXPECT_EQ(0, active_explosions(game.explosion));
}

// The world to set up, then the formation's size, the number of shots, the cooldown base and the
// move speed expected for it.
struct WorldCase {
    int32_t world;
    int32_t cols, rows, shots, cooldown, speed;
};

// The speed rises by 4 every eight worlds: worlds 1 and 5 have 50, 9 to 15 have 54, 17 has 58. A
// fourth, fifth and sixth shot each raise the cooldown base by 2, which shortens the gap between
// shots. Each case jumps straight to its world, so the settings must not depend on having passed
// through the earlier ones.
TEST(SetUpWorld, FormationShotsAndSpeedByWorld) {
    const std::vector<WorldCase> cases = {
        {1, 6, 3, 3, 10, 50},  {5, 7, 3, 3, 10, 50},  {9, 7, 3, 3, 10, 54},
        {10, 7, 4, 3, 10, 54}, {15, 8, 4, 4, 12, 54}, {17, 8, 4, 4, 12, 58},
        {20, 8, 5, 5, 14, 58}, {25, 8, 6, 6, 16, 62}, {33, 8, 6, 6, 16, 66},
    };
    for (const WorldCase& test : cases) {
        Game game = zt::game_in_play();
        game.world = test.world;
        // The cells are emptied and the position, direction and counter are moved off their
        // starting values, so the checks below pass only if set_up_world writes them.
        game.formation = FormationMatrix{};
        game.formation_x = 64;
        game.formation_y = 100;
        game.formation_dir = -1;
        game.move_counter = 12;
        set_up_world(game);
        EXPECT_EQ(test.cols, game.formation_cols) << test.world;
        EXPECT_EQ(test.rows, game.formation_rows) << test.world;
        // The filled cells are counted apart from enemies_left; if the two disagreed, the world
        // would be cleared too early or not at all.
        EXPECT_EQ(test.cols * test.rows, live_cells(game.formation, test.cols, test.rows))
            << test.world;
        EXPECT_EQ(test.cols * test.rows, game.enemies_left) << test.world;
        EXPECT_EQ(test.shots, game.max_player_shots) << test.world;
        EXPECT_EQ(test.cooldown, game.cooldown_base) << test.world;
        EXPECT_EQ(test.speed, game.move_speed) << test.world;
        EXPECT_EQ(0, game.formation_x) << test.world;
        EXPECT_EQ(9, game.formation_y) << test.world;
        EXPECT_EQ(1, game.formation_dir) << test.world;
        EXPECT_EQ(0, game.move_counter) << test.world;
    }
}

// The speed is about 3.8 and is compared exactly, so it must be left untouched. A ship that was
// moving when the last world ended therefore still has that speed at the start of the next.
TEST(SetUpWorld, TheShipIsPutBackButKeepsItsSpeed) {
    Game game = zt::game_in_play();
    game.ship_x = 30.0f;
    game.ship_speed = 0x1.e6666ap+1f;
    game.world = 2;
    set_up_world(game);
    EXPECT_EQ(144.0f, game.ship_x);
    EXPECT_EQ(0x1.e6666ap+1f, game.ship_speed);
}

TEST(SetUpWorld, LaterWorldsOfANewGameStartFromItsShotSettings) {
    // A game that reached world 25 leaves 6 shots and gap 4; a new game's world 1 has 3 and 10.
    Game game = zt::game_in_play();
    game.world = 25;
    set_up_world(game);
    EXPECT_EQ(6, game.max_player_shots);
    // set_new_game has to come first: it puts the world back to 1, and set_up_world then works
    // from that number.
    set_new_game(game);
    set_up_world(game);
    EXPECT_EQ(3, game.max_player_shots);
    EXPECT_EQ(10, game.cooldown_base);
    EXPECT_EQ(6, game.formation_cols);
}

// The timer is left at 60, not 650, because its next use is the delay after the last ship in the
// following game. play_menu and play_sound are both 1 on leaving, so the title's music can start
// and the next screen is not silent.
TEST(GameOverScreen, After650StepsTheTitle) {
    Game game = zt::game_in_play();
    game.gamestate = kStateGameOver;
    game.gameover_timer = 650;
    game.play_sound = 1;
    AudioCues audio;
    EXPECT_EQ(650, zt::steps_in_state(game, 2000, [&] { gameover_update(game, audio); }));
    EXPECT_EQ(kStateTitle, game.gamestate);
    EXPECT_EQ(60, game.gameover_timer);
    EXPECT_EQ(1, game.play_menu);
    EXPECT_EQ(1, game.play_sound);
    EXPECT_EQ(1, audio.count(Music::gameover));
}

}  // namespace
