// 16-bit arithmetic, random turns, the currents' recount and one frame of movement.
#include <set>

#include <gtest/gtest.h>

#include "currents.h"
#include "game_state.h"
#include "movement.h"
#include "random_upto.h"
#include "world.h"
#include "world_builder.h"
#include "wrap16.h"

namespace {

using namespace world_builder;

// Positions and speeds are 16-bit, and the sums must wrap as two's complement does: 32767 + 1
// becomes -32768, and 65535 reads as -1. The movement tests below rely on this at the world's
// edge.
TEST(Wrap16, SumsWrapAtSixteenBits) {
    EXPECT_EQ(-32768, wrap16_add(32767, 1));
    EXPECT_EQ(32767, wrap16_add(-32768, -1));
    EXPECT_EQ(5, wrap16(65536 + 5));
    EXPECT_EQ(-1, wrap16(65535));
}

TEST(RandomUpto, StaysWithinOneToN) {
    std::srand(3);
    std::set<int> seen;
    // Thousands of draws make it practically certain that all nine values turn up, so the set's
    // size checks both ends of the range and the values between.
    for (int i = 0; i < 5000; ++i) {
        const int r = random_upto(9);
        ASSERT_TRUE(r >= 1 && r <= 9) << r;
        seen.insert(r);
        ASSERT_EQ(1, random_upto(1));
    }
    EXPECT_EQ(9u, seen.size());
}

// The outcomes of turn_random(old) over many draws.
std::set<int> turn_outcomes(int16_t old) {
    std::set<int> seen;
    // The old direction is the same for each draw, so the set holds what can follow that one
    // direction and not a chain of turns.
    for (int i = 0; i < 5000; ++i)
        seen.insert(turn_random(old));
    return seen;
}

TEST(TurnRandom, AfterAStraightDirectionComesOneMoreThanDrawn) {
    std::srand(5);
    // The draw is from 1 to 9 without 5 and without the old direction; after 0, 2 or 8 one is then
    // added. After 2 the draws 1, 3, 4, 6, 7, 8, 9 become 2, 4, 5, 7, 8, 9, 10. So 2 can follow
    // itself, and 5 or 10, which make no move, can come up.
    EXPECT_EQ((std::set<int>{2, 4, 5, 7, 8, 9, 10}), turn_outcomes(2));
    EXPECT_EQ((std::set<int>{2, 3, 4, 5, 7, 8, 10}), turn_outcomes(8));
    EXPECT_EQ((std::set<int>{2, 3, 4, 5, 7, 8, 9, 10}), turn_outcomes(0));
    EXPECT_EQ((std::set<int>{1, 2, 4, 6, 7, 8, 9}), turn_outcomes(3));
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}), turn_outcomes(5));
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}), turn_outcomes(10));
}

// Everyone starts at (600, 500) in a sea without drift, so a change of position comes from the
// swimmer's own move, the boost or an edge unless a test sets a current going.
class Movement : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        make_still_sea(10);
        make_fish(3, 600, 500);
        make_predators(2, 600, 500);
    }
};

TEST_F(Movement, AFishDriftsWithItsCurrentAndSwimsItsOwnWay) {
    current_table[5].direction = 2;
    current_table[5].drift = 3;
    Fish& fish = fish_table[1];
    fish.current = 5;
    fish.direction = 6;
    fish.speed = 4;
    move_all();
    // The two moves add up: its own 4 to the right gives x 604, and the current's 3 downwards
    // gives y 503.
    EXPECT_EQ(604, fish.x);
    EXPECT_EQ(503, fish.y);
}

TEST_F(Movement, DirectionFiveOrTenMakesNoOwnMoveAndTurnsRight) {
    for (int16_t direction : {5, 10, 0, -3}) {
        Fish& fish = fish_table[1];
        fish.x = 600;
        fish.direction = direction;
        move_all();
        // The turn to 6 comes after the move, so x is unchanged in this frame and the fish first
        // swims right in the next.
        EXPECT_EQ(600, fish.x) << direction;
        EXPECT_EQ(6, fish.direction) << direction;
    }
}

TEST_F(Movement, TheBoostFallsByTwoBeforeItAddsToThePlayersSpeed) {
    boost = 16;
    player().direction = 6;
    move_all();
    EXPECT_EQ(14, boost);
    // The boost drops from 16 to 14 first, and that 14 joins the player's speed of 6, giving 620.
    // At 0 it stays at 0 and does not go negative.
    EXPECT_EQ(600 + 6 + 14, player().x);
    boost = 0;
    move_all();
    EXPECT_EQ(0, boost);
}

TEST_F(Movement, FishPastTheTopAtEightAndPredatorsOnlyAboveZero) {
    Fish& fish = fish_table[1];
    fish.y = 10;
    fish.direction = 8;
    fish.speed = 2;
    active_predators = 2;
    predator_table[0].y = 2;
    predator_table[0].direction = 8;
    predator_table[0].speed = 2;
    predator_table[1].y = 1;
    predator_table[1].direction = 8;
    predator_table[1].speed = 2;
    move_all();
    // The fish goes from 10 to 8 and is already put back to 24. A predator may stand at 0 (2 - 2)
    // and is put back just when it passes it (1 - 2 = -1).
    EXPECT_EQ(24, fish.y);
    EXPECT_EQ(0, predator_table[0].y);
    EXPECT_EQ(24, predator_table[1].y);
}

TEST_F(Movement, EveryEdgePutsBack24PixelsInside) {
    struct Case {
        int16_t x, y, direction, want_x, want_y;
    };
    // The world is 1280 x 960: 1278 + 4 passes the right edge and comes back to 1280 - 24 = 1256,
    // and 958 + 4 comes back to 936. The last case passes the left and top edges in one move, and
    // both coordinates are put right.
    const Case cases[] = {{2, 500, 4, 24, 500},
                          {1278, 500, 6, 1256, 500},
                          {600, 958, 2, 600, 936},
                          {2, 10, 7, 24, 24}};
    for (const Case& c : cases) {
        Fish& fish = fish_table[1];
        fish.x = c.x;
        fish.y = c.y;
        fish.direction = c.direction;
        fish.speed = 4;
        move_all();
        EXPECT_EQ(c.want_x, fish.x);
        EXPECT_EQ(c.want_y, fish.y);
    }
}

TEST_F(Movement, APositionWrapsAtSixteenBitsBeforeTheEdgesSeeIt) {
    // At this width the start of 32760 lies inside the world, and no 16-bit position can pass the
    // right edge, so it is the left edge that catches the wrapped value.
    world_width = 32767;
    Fish& p = player();
    p.x = 32760;
    p.direction = 6;
    boost = 16;
    move_all();  // 32760 + 20 wraps to -32756: past the left edge
    EXPECT_EQ(24, p.x);
}

TEST_F(Movement, APredatorWithoutADirectionStaysAndDrawsANewOne) {
    active_predators = 1;
    Predator& q = predator_table[0];
    q.direction = 5;
    move_all();
    EXPECT_EQ(600, q.x);
    EXPECT_EQ(500, q.y);
    // Unlike a fish, which turns to 6, a predator draws its new direction at random, and 5 is not
    // among the results.
    EXPECT_NE(5, q.direction);
    EXPECT_TRUE(q.direction >= 1 && q.direction <= 9);
}

TEST_F(Movement, OnlyActivePredatorsMove) {
    active_predators = 1;
    move_all();
    EXPECT_EQ(606, predator_table[0].x);
    EXPECT_EQ(600, predator_table[1].x);
}

TEST_F(Movement, EatenFishStayPut) {
    fish_table[2].state = kEaten;
    fish_table[2].direction = 6;
    move_all();
    EXPECT_EQ(600, fish_table[2].x);
}

// With a reset period of 3, the player and fish 1 lie in current 0, and fish 2 and the predator in
// current 1. The predator's record still says current 0, so a test can see when it is reassigned.
class Recount : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        make_still_sea(3);
        make_fish(3, 100, 100);  // all in current 0
        fish_table[2].x = 400;   // current 1
        make_predators(1, 400, 100);
        active_predators = 1;
    }
};

TEST_F(Recount, RunsExceptOnMultiplesOfTheResetPeriod) {
    // No recount of three fish could give 9, so finding it again proves that the counts were left
    // alone.
    current_table[0].population = 9;
    frame_counter = 3;  // a multiple of 3: no recount
    assign_currents();
    EXPECT_EQ(9, current_table[0].population);
    EXPECT_EQ(1, fish_table[2].current);  // fish still take their current
    EXPECT_EQ(0, predator_table[0].current);

    frame_counter = 4;
    assign_currents();
    // The player counts; predators never do.
    EXPECT_EQ(2, current_table[0].population);
    EXPECT_EQ(1, current_table[1].population);
    // A predator gets its current just in frames that recount, and the count of 1 above is fish 2
    // alone.
    EXPECT_EQ(1, predator_table[0].current);
}

TEST_F(Recount, APeriodOfOneNeverRecounts) {
    // Any frame number is a multiple of 1, so the counts stay at 0 and the predator keeps its old
    // current.
    reset_period = 1;
    for (int16_t f = 0; f < 5; ++f) {
        frame_counter = f;
        assign_currents();
    }
    EXPECT_EQ(0, current_table[0].population);
    EXPECT_EQ(0, predator_table[0].current);
}

TEST_F(Recount, AFishOnABorderOrOutsideKeepsItsCurrent) {
    frame_counter = 1;
    Fish& fish = fish_table[1];
    // A current the fish is not in, so that the 1 below must come from the lookup.
    fish.current = 6;
    // Current 0 spans x -1 to 321 and current 1 x 319 to 641: x 321 lies on current 0's border,
    // so only current 1 holds it. y 239 lies in row 0 (y -1 to 241) first.
    fish.x = 321;
    fish.y = 239;
    assign_currents();
    EXPECT_EQ(1, fish.current);
    fish.x = -5;  // outside every current
    assign_currents();
    EXPECT_EQ(1, fish.current);
    // The lookup answers -1 outside the currents; assign_currents must not store that, as the
    // value serves as an index into current_table.
    EXPECT_EQ(-1, current_at(-5, 239));
}

}  // namespace
