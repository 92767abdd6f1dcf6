#include <gtest/gtest.h>

#include "enemies.h"
#include "play.h"
#include "quindo_test_support.h"

namespace {

class QuindoEnemies : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        FakeClock::install();
        reset_objects();
    }
    void TearDown() override { stop_test_game(); }
};

TEST_F(QuindoEnemies, EnemiesTurnAtTwentyFiveAndAtTwoHundredFifteenMinusTheirSize) {
    // e1 is 32 x 32: its far side ends at 215 when x is 183.
    const struct {
        float x;
        bool dir_x;
        bool dir_after;
        float x_after;  // after 0.1 s at 40 px/s
    } cases[] = {
        {25.0f, false, true, 29.0f},    // exactly at the left side: turns right
        {25.5f, false, false, 21.5f},   // not yet
        {183.0f, true, false, 179.0f},  // far side exactly at 215: turns left
        {182.5f, true, true, 186.5f},   // not yet
        {190.0f, true, false, 186.0f},  // beyond: turns, is not put back inside
        {10.0f, false, true, 14.0f},    // beyond the left side
    };
    frame_seconds = 0.1f;
    for (const auto& c : cases) {
        GameObject& e = objects[kEnemy1];
        e.x = c.x;
        e.y = 100;
        e.dir_x = c.dir_x;
        move_enemies();
        EXPECT_EQ(c.dir_after, e.dir_x) << c.x;
        EXPECT_FLOAT_EQ(c.x_after, e.x) << c.x;
        EXPECT_EQ(c.dir_after ? 40.0f : -40.0f, e.vel_x);
    }
}

TEST_F(QuindoEnemies, EnemiesTurnOnTheVerticalAxisToo) {
    GameObject& e = objects[kEnemy4];  // 48 x 14: bottom side at 215 when y is 201
    frame_seconds = 0.0f;
    e.y = 201;
    e.dir_y = true;
    move_enemies();
    EXPECT_FALSE(e.dir_y);
    e.y = 25;
    move_enemies();
    EXPECT_TRUE(e.dir_y);
}

TEST_F(QuindoEnemies, TheBorderEndsTheGameAtAndBeyondItsLines) {
    // The player is 20 x 20: the far lines are x or y = 195.
    const struct {
        float x, y;
        uint8_t over;
    } cases[] = {
        {25, 100, 1}, {25.5f, 100, 0}, {26, 100, 0},  {195, 100, 1}, {194.9f, 100, 0}, {100, 25, 1},
        {100, 26, 0}, {100, 195, 1},   {100, 194, 0}, {-40, 100, 1}, {100, 230, 1},
    };
    for (const auto& c : cases) {
        game_over = 0;
        objects[kPlayer].x = c.x;
        objects[kPlayer].y = c.y;
        check_player_hit();
        EXPECT_EQ(c.over, game_over) << c.x << "," << c.y;
    }
}

TEST_F(QuindoEnemies, TouchingAnEnemyAlongAnEdgeIsAHit) {
    GameObject& e = objects[kEnemy1];  // 32 x 32 at (37, 37) covers 37..69 with its far edge
    const struct {
        float x, y;
        uint8_t over;
    } cases[] = {{69, 50, 1}, {69.5f, 50, 0}, {50, 69, 1}, {50, 70, 0}};
    for (const auto& c : cases) {
        game_over = 0;
        e.x = 37;
        e.y = 37;
        objects[kPlayer].x = c.x;
        objects[kPlayer].y = c.y;
        check_player_hit();
        EXPECT_EQ(c.over, game_over) << c.x << "," << c.y;
    }
}

TEST_F(QuindoEnemies, NoBlockTouchesThePlayerAtTheStartOrAtTheWarp) {
    for (float y : {108.0f, 109.0f}) {
        game_over = 0;
        objects[kPlayer].y = y;
        check_player_hit();
        EXPECT_EQ(0, game_over) << y;
    }
}

}  // namespace
