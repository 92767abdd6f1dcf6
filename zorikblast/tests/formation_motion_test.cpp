// The formation's sweep, its turn and step down at each edge, and the invasion.
#include <gtest/gtest.h>

#include <vector>

#include "formation_motion.h"
#include "test_support.h"
#include "world_table.h"

namespace {

// Checks the two calls that place the formation, handing each the box of live columns and rows.
// When its counter is due, formation_move either shifts x by 16 or, at an edge, reverses the
// direction and adds 8 to y with no sideways move. The edges are measured from the outermost
// columns in the box, so x itself may fall below 0 or pass 128 once columns are gone.
// formation_invasion judges the last row in the box and, when it is too low, sends the formation
// back.
struct StepCase {
    const char* name;
    int32_t dir, x, y;
    int32_t first_column, last_column;
    int32_t expected_dir, expected_x, expected_y;
};

// A column's left edge is x + 32 * column. Moving right, the turn comes once the last column is at
// 288 or beyond, which is 320 less its width of 32: column 5 at x 128 gives exactly 288, and
// column 2 at x 240 gives 304. Moving left, column 3 at x -96 stands at 0 and turns, while at x
// -80 it stands at 16 and has one more move.
TEST(FormationMove, EachStepMovesSidewaysOrTurnsAndStepsDown) {
    const std::vector<StepCase> cases = {
        {"right, room left", 1, 0, 9, 0, 5, 1, 16, 9},
        {"right, last column at 288", 1, 128, 9, 0, 5, -1, 128, 17},
        {"right, last column at 272", 1, 112, 9, 0, 5, 1, 128, 9},
        {"right, thinned to column 2", 1, 240, 9, 0, 2, -1, 240, 17},
        {"left, room left", -1, 128, 17, 0, 5, -1, 112, 17},
        {"left, first column at 0", -1, 0, 17, 0, 5, 1, 0, 25},
        {"left, first column 3 at 0", -1, -96, 17, 3, 5, 1, -96, 25},
        {"left, first column 3 at 16", -1, -80, 17, 3, 5, -1, -96, 17},
    };
    for (const StepCase& test : cases) {
        Game game = zt::game_in_play();
        game.formation_dir = test.dir;
        game.formation_x = test.x;
        game.formation_y = test.y;
        game.move_counter = 50;  // 100 - move_speed 50
        formation_move(game, MatrixBox{test.first_column, 0, test.last_column, 2});
        EXPECT_EQ(test.expected_dir, game.formation_dir) << test.name;
        EXPECT_EQ(test.expected_x, game.formation_x) << test.name;
        EXPECT_EQ(test.expected_y, game.formation_y) << test.name;
        EXPECT_EQ(0, game.move_counter) << test.name;
    }
}

// The counter is compared for equality: with a period of 50, a value of 51 has missed its move and
// does not catch up. The call leaves the counter as it is on such steps, so counting is up to the
// caller.
TEST(FormationMove, OnlyOnTheStepWhenTheCounterReachesThePeriod) {
    Game game = zt::game_in_play();
    const MatrixBox box{0, 0, 5, 2};
    for (int32_t counter : {0, 1, 49, 51}) {
        game.move_counter = counter;
        formation_move(game, box);
        EXPECT_EQ(0, game.formation_x) << counter;
        EXPECT_EQ(counter, game.move_counter) << counter;
    }
}

TEST(FormationMove, AFullFormationSweepsAcrossAndBack) {
    Game game = zt::game_in_play();
    const MatrixBox box = matrix_box(game.formation, game.formation_cols, game.formation_rows);
    std::vector<int32_t> xs;
    std::vector<int32_t> ys;
    for (int move = 0; move < 20; ++move) {
        // Each move sets the counter back to 0, so it has to be made due again before every call.
        game.move_counter = kMovePeriodBase - game.move_speed;
        formation_move(game, box);
        xs.push_back(game.formation_x);
        ys.push_back(game.formation_y);
    }
    // Eight moves right to x 128 (the last column's right edge at the screen's), a step down,
    // eight moves left to x 0, a step down, and right again.
    const std::vector<int32_t> expected_x = {16, 32, 48, 64, 80, 96, 112, 128, 128, 112,
                                             96, 80, 64, 48, 32, 16, 0,   0,   16,  32};
    const std::vector<int32_t> expected_y = {9,  9,  9,  9,  9,  9,  9,  9,  17, 17,
                                             17, 17, 17, 17, 17, 17, 17, 25, 25, 25};
    EXPECT_EQ(expected_x, xs);
    EXPECT_EQ(expected_y, ys);
}

// The ship is marked dead and its explosion starts 16 to the left of ship_sprite_x, 100 - 16 = 84,
// but this call takes no life. The move counter also keeps its 7, so the period under way is not
// restarted.
TEST(FormationInvasion, PastY224AtA32PixelRowPitchTheFormationGoesBackAndTheShipIsLost) {
    Game game = zt::game_in_play();
    game.formation_x = 64;
    game.formation_y = 161;  // last row 2: 64 + 161 = 225, though it is drawn at 161 + 48
    game.formation_dir = -1;
    game.move_counter = 7;
    game.ship_sprite_x = 100;
    const int32_t lives = game.lives;
    formation_invasion(game, MatrixBox{0, 0, 5, 2});
    EXPECT_EQ(0, game.formation_x);
    EXPECT_EQ(9, game.formation_y);
    EXPECT_EQ(1, game.formation_dir);
    EXPECT_EQ(7, game.move_counter);
    EXPECT_EQ(18, game.enemies_left);
    EXPECT_EQ(1, game.ship_dead);
    EXPECT_EQ(lives, game.lives);
    ASSERT_EQ(1, game.explosion[0].active);
    EXPECT_EQ(kExplosionShip, game.explosion[0].kind);
    EXPECT_EQ(84, game.explosion[0].x);
    EXPECT_EQ(176, game.explosion[0].y);
}

// The limit itself is still allowed: the sum of 32 * last row and formation_y must exceed 224.
TEST(FormationInvasion, AtY224ExactlyNothingHappens) {
    Game game = zt::game_in_play();
    game.formation_y = 160;  // 64 + 160 = 224
    formation_invasion(game, MatrixBox{0, 0, 5, 2});
    EXPECT_EQ(160, game.formation_y);
    EXPECT_EQ(0, game.ship_dead);
}

}  // namespace
