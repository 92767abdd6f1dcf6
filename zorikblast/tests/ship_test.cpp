// The ship's inertia in 32-bit floats stepped by the double 0.2, its limits, and its fire.
#include <gtest/gtest.h>

#include <vector>

#include "ship.h"
#include "test_support.h"

namespace {

// Speeds after each step with the stick held from rest, as 32-bit floats.
TEST(ShipSpeed, HoldingRightReaches4Point0000005InTheTwentiethStepThenAlternates) {
    const std::vector<float> expected = {
        0.2f, 0.4f, 0x1.333334p-1f, 0.8f, 1.0f, 0x1.333334p+0f, 0x1.666668p+0f, 0x1.99999cp+0f,
        0x1.ccccd0p+0f, 0x1.000002p+1f, 0x1.19999cp+1f, 0x1.333336p+1f, 0x1.4cccd0p+1f,
        0x1.66666ap+1f, 0x1.800004p+1f, 0x1.99999ep+1f, 0x1.b33338p+1f, 0x1.ccccd2p+1f,
        0x1.e6666cp+1f, 0x1.000002p+2f,
        // then 3.8000004 and 4.0000005 by turns: the release rule takes 0.2 off whenever the
        // speed is not below 4.0.
        0x1.e6666ap+1f, 0x1.000002p+2f, 0x1.e6666ap+1f, 0x1.000002p+2f};
    float speed = 0.0f;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        speed = ship_speed_step(speed, false, true);
        EXPECT_EQ(expected[step], speed) << "step " << step + 1;
    }
    EXPECT_FLOAT_EQ(4.0000005f, expected[19]);
}

TEST(ShipSpeed, HoldingLeftReachesMinus3Point0000005InTheFifteenthStepThenAlternates) {
    float speed = 0.0f;
    for (int step = 1; step <= 14; ++step)
        speed = ship_speed_step(speed, true, false);
    speed = ship_speed_step(speed, true, false);
    EXPECT_EQ(-0x1.800004p+1f, speed);  // -3.0000005
    speed = ship_speed_step(speed, true, false);
    EXPECT_EQ(-0x1.66666ap+1f, speed);  // -2.8000004
    speed = ship_speed_step(speed, true, false);
    EXPECT_EQ(-0x1.800004p+1f, speed);
}

TEST(ShipSpeed, ReleasedTheSpeedFallsBy0Point2ToExactlyZeroWithoutChangingSign) {
    for (float start : {4.0000005f, 3.8f, 0.1f, -3.0000005f, -0.1f}) {
        float speed = start;
        float previous = speed;
        for (int step = 0; step < 30; ++step) {
            speed = ship_speed_step(speed, false, false);
            EXPECT_LE(std::abs(speed), std::abs(previous)) << start;
            EXPECT_GE(speed * start, 0.0f) << start;
            previous = speed;
        }
        EXPECT_EQ(0.0f, speed) << start;
    }
}

TEST(ShipSpeed, BothDirectionsKeepTheSpeedExceptAtTheLeftLimit) {
    // From rest the two steps leave a speed of a few billionths, which cannot move the ship.
    float x = 144.0f;
    float speed = 0.0f;
    for (int step = 0; step < 100; ++step) {
        speed = ship_speed_step(speed, true, true);
        ship_move(x, speed);
    }
    EXPECT_NEAR(0.0f, speed, 1e-8f);
    EXPECT_EQ(144.0f, x);
    EXPECT_NEAR(2.0f, ship_speed_step(2.0f, true, true), 1e-6f);
    EXPECT_NEAR(-1.4f, ship_speed_step(-1.4f, true, true), 1e-6f);
    // At -3.0000005 the left step is refused, the release step and the right step both add 0.2.
    EXPECT_NEAR(-2.6f, ship_speed_step(-0x1.800004p+1f, true, true), 1e-6f);
}

TEST(ShipMove, StopsAtBothEdgesWithSpeedZero) {
    struct Case {
        float x, speed, expected_x, expected_speed;
    };
    const std::vector<Case> cases = {
        {144.0f, 4.0f, 148.0f, 4.0f}, {1.0f, -3.0f, 0.0f, 0.0f}, {286.0f, 4.0f, 288.0f, 0.0f},
        {288.0f, 0.2f, 288.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f},  {0.5f, -0.2f, 0.3f, -0.2f},
    };
    for (const Case& test : cases) {
        float x = test.x;
        float speed = test.speed;
        ship_move(x, speed);
        EXPECT_FLOAT_EQ(test.expected_x, x) << test.x << " " << test.speed;
        EXPECT_EQ(test.expected_speed, speed) << test.x << " " << test.speed;
    }
}

TEST(ShipMove, FromTheEdgeTheOppositeDirectionStartsFromRest) {
    Game game = zt::game_in_play();
    game.ship_x = 288.0f;
    game.ship_speed = 0.0f;
    AudioCues audio;
    ship_control(game, pad_with({kPadLeft}), audio);
    EXPECT_EQ(-0.2f, game.ship_speed);
    EXPECT_FLOAT_EQ(287.8f, game.ship_x);
}

TEST(ShipFire, HeldXFiresEveryTenStepsWhileASlotIsFree) {
    Game game = zt::game_in_play();
    AudioCues audio;
    std::vector<int> fired_at;
    for (int step = 0; step < 60; ++step) {
        const int before = active_player_shots(game);
        ship_fire(game, pad_with({kPadX}), audio);
        if (active_player_shots(game) > before)
            fired_at.push_back(step);
        game.fire_cooldown += 1;
    }
    // Three slots, and the shots never leave them in this test: three shots, ten steps apart.
    EXPECT_EQ((std::vector<int>{0, 10, 20}), fired_at);
    EXPECT_EQ(3, audio.count(Sample::shoot00));
}

TEST(ShipFire, AShotLeavesFromTheShipsMiddleTruncated) {
    Game game = zt::game_in_play();
    game.ship_x = 100.7f;
    AudioCues audio;
    ship_fire(game, pad_with({kPadX}), audio);
    EXPECT_EQ(1, game.player_shots[0].active);
    EXPECT_EQ(108, game.player_shots[0].x);
    EXPECT_EQ(192, game.player_shots[0].y);
    EXPECT_EQ(0, game.fire_cooldown);
}

TEST(ShipFire, TakesTheFirstFreeSlotAmongTheFirstMaxPlayerShots) {
    Game game = zt::game_in_play();
    game.player_shots[0].active = 1;
    game.player_shots[2].active = 1;
    AudioCues audio;
    ship_fire(game, pad_with({kPadX}), audio);
    EXPECT_EQ(1, game.player_shots[1].active);
    // All three in use: no fourth, even with slots beyond max_player_shots free.
    game.fire_cooldown = 50;
    ship_fire(game, pad_with({kPadX}), audio);
    EXPECT_EQ(0, game.player_shots[3].active);
    EXPECT_EQ(1, audio.count(Sample::shoot00));
}

TEST(ShipFire, WorldFifteenGapIsEightSteps) {
    Game game = zt::game_in_play();
    game.cooldown_base = 12;
    game.fire_cooldown = 7;
    AudioCues audio;
    ship_fire(game, pad_with({kPadX}), audio);
    EXPECT_EQ(0, active_player_shots(game));
    game.fire_cooldown = 8;
    ship_fire(game, pad_with({kPadX}), audio);
    EXPECT_EQ(1, active_player_shots(game));
}

}  // namespace
