// The player's shots: their flight, the hit test against the formation, the column bonus,
// extra lives and the formation's speed-ups.
#include <gtest/gtest.h>

#include <vector>

#include "player_shots.h"
#include "test_support.h"

namespace {

// Slot 0 goes from -12 to -15, which is still on the near side of -16, and then to -18, where it
// is freed. Slot 4 is active but lies past the three slots in use here, so the move loop must not
// reach it.
TEST(PlayerShots, RiseThreePixelsAndAreGoneAboveMinus16) {
    Game game = zt::game_in_play();
    game.player_shots[0] = PlayerShot{100, -12, 1};
    game.player_shots[1] = PlayerShot{100, 50, 1};
    game.player_shots[4] = PlayerShot{100, 50, 1};  // beyond max_player_shots: not moved
    player_shots_move(game);
    EXPECT_EQ(-15, game.player_shots[0].y);
    EXPECT_EQ(1, game.player_shots[0].active);
    EXPECT_EQ(47, game.player_shots[1].y);
    EXPECT_EQ(50, game.player_shots[4].y);
    player_shots_move(game);
    EXPECT_EQ(0, game.player_shots[0].active);
}

// One column of the formation and the kill to score in it. live_rows includes the row that is hit,
// because the score is worked out while that enemy still counts.
struct ScoreCase {
    const char* name;
    int32_t rows;
    std::vector<int32_t> live_rows;  // of column 0
    int32_t hit_row;
    int32_t expected;
};

// The score is 50 plus 100 for the enemy hit and 100 for each live one under it. From the top of a
// full column of six that is 50 + 6 x 100 = 650; with rows 0, 3 and 5 live it is 50 + 3 x 100 =
// 350, since the gaps add nothing.
TEST(KillScore, FiftyAndAHundredForTheEnemyHitAndEachLiveOneBelowIt) {
    const std::vector<ScoreCase> cases = {
        {"top of a full column of six", 6, {0, 1, 2, 3, 4, 5}, 0, 650},
        {"lowest of a column", 3, {0, 1, 2}, 2, 150},
        {"middle of three", 3, {0, 1, 2}, 1, 250},
        {"gaps below count only the live", 6, {0, 3, 5}, 0, 350},
        {"enemies above do not count", 3, {0, 1, 2}, 2, 150},
    };
    for (const ScoreCase& test : cases) {
        Game game = zt::game_in_play();
        // The formation is emptied first so that just the rows of the case count.
        game.formation = FormationMatrix{};
        game.formation_rows = test.rows;
        for (int32_t r : test.live_rows)
            game.formation[formation_index(0, r)] = 1;
        EXPECT_EQ(test.expected, kill_score(game, 0, test.hit_row)) << test.name;
    }
}

// extra_lives is the number already awarded before the call; together with the score it decides
// whether another one is due.
struct LifeCase {
    int32_t score;
    int32_t extra_lives;
    bool awarded;
};

// The next life is due when the score is above (extra_lives + 1) x 100000. With one life awarded,
// 200000 is not enough and 200150 is; with two, 250000 is still short of 300000. A score of 450000
// with one awarded is past several limits, yet a single call gives one life.
TEST(ExtraLife, StrictlyAboveEachFurther100000) {
    const std::vector<LifeCase> cases = {
        {100000, 0, false}, {100050, 0, true},  {200000, 1, false},
        {200150, 1, true},  {250000, 2, false}, {450000, 1, true},  // one per kill only
    };
    for (const LifeCase& test : cases) {
        Game game = zt::game_in_play();
        game.score = test.score;
        game.extra_lives = test.extra_lives;
        AudioCues audio;
        award_extra_life(game, audio);
        EXPECT_EQ(test.awarded ? 4 : 3, game.lives) << test.score;
        EXPECT_EQ(test.extra_lives + (test.awarded ? 1 : 0), game.extra_lives) << test.score;
        EXPECT_EQ(test.awarded ? 1 : 0, audio.count(Sample::oneup)) << test.score;
    }
}

// One hit has to keep several records in step: the cell, enemies_left, the shot's slot, the score,
// the sound and the explosion. The score of 350 is 50 plus 100 for each of the three live rows in
// the column, so it must be taken with the column as it was at the hit.
TEST(PlayerShotHits, AKillScoresRemovesTheEnemyAndStartsItsExplosion) {
    Game game = zt::game_in_play();
    game.formation_x = 32;
    game.formation_y = 9;
    // Column 2, row 0: cell at x 96, y 9.
    game.player_shots[0] = PlayerShot{100, 12, 1};
    AudioCues audio;
    player_shot_hits(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(350, game.score);
    EXPECT_EQ(0, game.formation[formation_index(2, 0)]);
    EXPECT_EQ(17, game.enemies_left);
    EXPECT_EQ(0, game.player_shots[0].active);
    EXPECT_EQ(1, audio.count(Sample::hit));
    ASSERT_EQ(1, game.explosion[0].active);
    EXPECT_EQ(kExplosionEnemy, game.explosion[0].kind);
    // The explosion starts 16 pixels left of and above the cell's corner: 96 - 16 = 80, and 9 - 16
    // = -7 for y. A negative y is valid here.
    EXPECT_EQ(80, game.explosion[0].x);
    EXPECT_EQ(-7, game.explosion[0].y);
}

// Being inside the box is not enough for a hit; the cell under the shot must also be live. The
// shot at x 40 falls in column 1, and neither the shot nor the enemy count changes.
TEST(PlayerShotHits, AShotOverAnEmptyCellFliesOn) {
    // Column 1 is empty; the box spans columns 0 to 2.
    Game game = zt::game_with_formation(3, 3, {{0, 1, 2}, {}, {0, 1, 2}});
    game.player_shots[0] = PlayerShot{40, 30, 1};
    AudioCues audio;
    player_shot_hits(game, matrix_box(game.formation, 3, 3), audio);
    EXPECT_EQ(1, game.player_shots[0].active);
    EXPECT_EQ(6, game.enemies_left);
    EXPECT_EQ(0, game.score);
    EXPECT_EQ(0, game.cleared);
    EXPECT_EQ(0, active_explosions(game.explosion));
}

TEST(PlayerShotHits, ACellIndexJustLeftOfTheFormationTruncatesToColumnZero) {
    // x 30 is 2 pixels left of the formation at x 32: (30 - 32) / 32 is column 0, not -1.
    Game game = zt::game_in_play();
    game.formation_x = 32;
    game.player_shots[0] = PlayerShot{30, 10, 1};
    AudioCues audio;
    player_shot_hits(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(0, game.formation[formation_index(0, 0)]);
    EXPECT_EQ(0, game.player_shots[0].active);
}

// The box around the live cells ends 15 pixels into its last column. Offsets 14 and 15 sit on the
// two sides of that edge, 0 and 31 at the ends of the cell. The second shot, one column to the
// left, is the control: it hits at all four offsets.
TEST(PlayerShotHits, TheLastLiveColumnIsHitOnlyOverItsFirst15Pixels) {
    for (int32_t offset : {0, 14, 15, 31}) {
        // A fresh game for each offset, since a kill removes a cell and would change the box for
        // the next one.
        Game game = zt::game_in_play();
        // Last column 5 at x 160; column 4 (at 128) is hit over its whole width.
        game.player_shots[0] = PlayerShot{160 + offset, 60, 1};
        game.player_shots[1] = PlayerShot{128 + offset, 60, 1};
        AudioCues audio;
        player_shot_hits(game, matrix_box(game.formation, 6, 3), audio);
        EXPECT_EQ(offset < 15 ? 0 : 1, game.player_shots[0].active) << offset;
        EXPECT_EQ(0, game.player_shots[1].active) << offset;
    }
}

// The loop over the shots goes on after a kill, and the second score already sees the first enemy
// gone. Row 0 counts itself and row 2 for 250, then row 2 counts itself for 150. The enemy in
// column 5 keeps the formation alive.
TEST(PlayerShotHits, EveryShotIsTestedAfterAKillInTheSameStep) {
    // Two shots over the two live cells of column 0; both hit in one step.
    Game game = zt::game_with_formation(6, 3, {{0, 2}, {}, {}, {}, {}, {1}});
    game.player_shots[0] = PlayerShot{4, 10, 1};
    game.player_shots[1] = PlayerShot{4, 58, 1};
    AudioCues audio;
    player_shot_hits(game, matrix_box(game.formation, 6, 3), audio);
    EXPECT_EQ(0, game.player_shots[0].active);
    EXPECT_EQ(0, game.player_shots[1].active);
    EXPECT_EQ(250 + 150, game.score);
    EXPECT_EQ(1, game.enemies_left);
}

// The 18 enemies are shot one at a time, and the speed is compared before and after each kill. It
// changes when 10, 5, 2 and 1 are left, and the last kill sets cleared instead.
TEST(PlayerShotHits, TheSpeedChangesAt10521EnemiesLeftAndTheLastOneClears) {
    Game game = zt::game_in_play();
    game.world = 9;  // the second band: 68, 77, 82, 92
    std::vector<int32_t> speeds;
    std::vector<int32_t> counters;
    AudioCues audio;
    for (int32_t c = 0; c < 6; ++c) {
        for (int32_t r = 2; r >= 0; --r) {
            // A value other than 0 before each kill makes the counter's reset visible when the
            // speed changes.
            game.move_counter = 33;
            const int32_t speed = game.move_speed;
            // The slot is filled anew because a hit frees it. The 4 pixels keep the shot within
            // the first 15 of its column, which is needed once column 5 is the last one live; y is
            // one pixel below the top of row r.
            game.player_shots[0] = PlayerShot{32 * c + 4, 24 * r + 10, 1};
            // The box is worked out again for each kill because it shrinks as columns empty.
            player_shot_hits(game, matrix_box(game.formation, 6, 3), audio);
            if (game.move_speed != speed) {
                speeds.push_back(game.move_speed);
                counters.push_back(game.move_counter);
            }
        }
    }
    EXPECT_EQ((std::vector<int32_t>{68, 77, 82, 92}), speeds);
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0}), counters);
    EXPECT_EQ(0, game.enemies_left);
    EXPECT_EQ(1, game.cleared);
}

}  // namespace
