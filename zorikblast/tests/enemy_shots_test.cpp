// The formation's fire: spawning, the search for a live enemy, acceleration, the ground burst
// and hits on the ship.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "enemy_shots.h"
#include "random.h"
#include "test_support.h"

namespace {

// Seeds the C library's generator, then finds how many draws of random_int(0, 80) come before
// the first 0, so a test can make the fire roll come out as it needs.
int draws_before_fire(unsigned seed) {
    std::srand(seed);
    int n = 0;
    while (random_int(0, 80) != 0)
        ++n;
    return n;
}

// Leaves the generator so that the next random_int(0, 80) gives 0.
void next_roll_fires(unsigned seed = 7) {
    const int skip = draws_before_fire(seed);
    std::srand(seed);
    for (int i = 0; i < skip; ++i)
        random_int(0, 80);
}

TEST(EnemyShots, FallFasterBy0Point03EveryStep) {
    Game game = zt::game_in_play();
    game.enemy_shots[0] = EnemyShot{100.0f, 0.0f, 0.0f, 1};
    const std::vector<float> ys = {0.0f, 0x1.eb851ep-6f, 0x1.70a3d6p-4f, 0x1.70a3d6p-3f,
                                   0x1.333332p-2f};
    for (float expected : ys) {
        enemy_shots_step(game);
        EXPECT_EQ(expected, game.enemy_shots[0].y);
    }
}

TEST(EnemyShots, BurstOnTheGroundAtY220) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.enemy_shots[0] = EnemyShot{100.5f, 218.0f, 1.9f, 1};
    enemy_shots_step(game);
    EXPECT_EQ(1, game.enemy_shots[0].active);  // 219.9
    enemy_shots_step(game);
    EXPECT_EQ(0, game.enemy_shots[0].active);
    ASSERT_EQ(1, game.explosion[0].active);
    EXPECT_EQ(kExplosionGround, game.explosion[0].kind);
    EXPECT_EQ(92, game.explosion[0].x);   // 100.5 - 8 truncated
    EXPECT_EQ(213, game.explosion[0].y);  // 221.83 - 8 truncated
}

struct HitCase {
    const char* name;
    float x, y;  // the shot after its move (speed 0)
    int32_t ship_x;
    bool hit;
};

TEST(EnemyShots, HitTheShipWhenTheCentresAreLessThan11Apart) {
    // Ship at x 144: centre (160, 208). Shot centre (x + 8, y + 8).
    const std::vector<HitCase> cases = {
        {"centre on centre", 152.0f, 200.0f, 144, true},
        {"10 to the right", 162.0f, 200.0f, 144, true},
        {"11 to the right", 163.0f, 200.0f, 144, false},
        {"10 to the left", 142.0f, 200.0f, 144, true},
        {"diagonal 7, 7", 159.0f, 207.0f, 144, true},
        {"diagonal 8, 8", 160.0f, 208.0f, 144, false},
        {"not yet below 198", 152.0f, 198.0f, 144, false},
        {"just below 198", 152.0f, 198.5f, 144, true},
    };
    for (const HitCase& test : cases) {
        Game game = zt::game_in_play();
        game.ship_sprite_x = test.ship_x;
        game.enemy_shots[0] = EnemyShot{test.x, test.y, 0.0f, 1};
        const int32_t lives = game.lives;
        enemy_shots_step(game);
        EXPECT_EQ(test.hit ? 1 : 0, game.ship_dead) << test.name;
        EXPECT_EQ(test.hit ? lives - 1 : lives, game.lives) << test.name;
        EXPECT_EQ(test.hit ? 0 : 1, game.enemy_shots[0].active) << test.name;
        if (test.hit) {
            EXPECT_EQ(kExplosionShip, game.explosion[0].kind) << test.name;
            EXPECT_EQ(test.ship_x - 16, game.explosion[0].x) << test.name;
            EXPECT_EQ(176, game.explosion[0].y) << test.name;
        }
    }
}

TEST(EnemyShots, TheHitTestUsesTheShipsPositionOfThePreviousStep) {
    Game game = zt::game_in_play();
    game.ship_x = 200.0f;  // moved already; its integer x is still the old one
    game.ship_sprite_x = 144;
    game.enemy_shots[0] = EnemyShot{152.0f, 200.0f, 0.0f, 1};
    enemy_shots_step(game);
    EXPECT_EQ(1, game.ship_dead);
}

TEST(EnemyShots, ADestroyedShipIsNotHitAgain) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    game.enemy_shots[0] = EnemyShot{152.0f, 200.0f, 0.0f, 1};
    enemy_shots_step(game);
    EXPECT_EQ(1, game.enemy_shots[0].active);
    EXPECT_EQ(3, game.lives);
}

TEST(EnemyFire, ASpawnedShotLeavesTheLowestLiveEnemyOfItsColumnAtA32PixelRowPitch) {
    // Only column 4 has enemies (rows 0 and 1): whatever the columns tried, the shot comes
    // from (4, 1).
    Game game = zt::game_with_formation(6, 3, {{}, {}, {}, {}, {0, 1}, {}});
    game.formation_x = 16;
    game.formation_y = 25;
    next_roll_fires();
    AudioCues audio;
    enemy_fire(game, matrix_box(game.formation, 6, 3), audio);
    ASSERT_EQ(1, game.enemy_shots[0].active);
    EXPECT_EQ(32.0f * 4 + 16 + 14, game.enemy_shots[0].x);
    EXPECT_EQ(32.0f * 1 + 25 + 7, game.enemy_shots[0].y);  // the enemy is drawn at 24 + 25
    EXPECT_EQ(0.0f, game.enemy_shots[0].vy);
    // One shot sound for each column tried, the empty ones included.
    EXPECT_GE(audio.count(Sample::shoot01), 1);
}

TEST(EnemyFire, EveryColumnTriedPlaysTheShotSound) {
    // Count the columns random_int picks until it lands on the live column 5.
    next_roll_fires();
    random_int(0, 80);  // the fire roll
    int tries = 0;
    while (random_int(0, 5) != 5)
        ++tries;
    ++tries;

    Game game = zt::game_with_formation(6, 3, {{}, {}, {}, {}, {}, {2}});
    next_roll_fires();
    AudioCues audio;
    enemy_fire(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(tries, audio.count(Sample::shoot01));
    EXPECT_EQ(1, active_enemy_shots(game));
}

TEST(EnemyFire, NoLiveEnemyMeansNoShotAndNoEndlessSearch) {
    Game game = zt::game_with_formation(6, 3, {});
    next_roll_fires();
    AudioCues audio;
    enemy_fire(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(0, active_enemy_shots(game));
    EXPECT_EQ(0, audio.count(Sample::shoot01));
}

TEST(EnemyFire, StopsOnceTheRespawnTimerIs120OrLess) {
    for (int32_t timer : {200, 121, 120, 1}) {
        Game game = zt::game_in_play();
        game.respawn_timer = timer;
        next_roll_fires();
        AudioCues audio;
        enemy_fire(game, matrix_box(game.formation, 6, 3), audio);
        EXPECT_EQ(timer > 120 ? 1 : 0, active_enemy_shots(game)) << timer;
    }
}

TEST(EnemyFire, NoMoreThanMaxEnemyShots) {
    Game game = zt::game_in_play();
    game.max_enemy_shots = 2;
    game.enemy_shots[5].active = 1;
    game.enemy_shots[9].active = 1;
    next_roll_fires();
    AudioCues audio;
    enemy_fire(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(2, active_enemy_shots(game));
    EXPECT_EQ(0, audio.count(Sample::shoot01));
}

TEST(EnemyFire, ComesAboutOnceIn81Steps) {
    Game game = zt::game_in_play();
    std::srand(1);
    int fired = 0;
    for (int step = 0; step < 81000; ++step) {
        AudioCues audio;
        enemy_fire(game, MatrixBox{0, 0, 5, 2}, audio);
        fired += active_enemy_shots(game);
        clear_shots(game);
    }
    EXPECT_NEAR(1000, fired, 150);
}

}  // namespace
