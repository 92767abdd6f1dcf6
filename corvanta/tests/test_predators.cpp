// The saved fish's follow turns and the predators' decisions on the grid of currents.
#include <gtest/gtest.h>

#include "behaviour.h"
#include "game_state.h"
#include "predators.h"
#include "world.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

// Calls the steering steps directly, without the frame loop, with all six predators awake and the
// player at (640, 480). The y axis grows downward, so a smaller y is above him.
class Steering : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        make_still_sea(10);
        make_fish(3, 640, 480);
        make_predators(6, 100, 100);
        active_predators = 6;
    }
};

TEST_F(Steering, ASavedFishTurnsTowardThePlayerEvery16Frames) {
    Fish& fish = fish_table[1];
    fish.state = 1;
    // The state of a saved fish is also its timer: it runs from 1 to 16, and the step taken at 16
    // turns the fish and puts it back to 1.
    fish.direction = 2;
    fish.x = 700;
    fish.y = 400;  // right of and above the player: down-left
    for (int i = 0; i < 15; ++i)
        fish_behaviour_step(1);
    EXPECT_EQ(16, fish.state);
    EXPECT_EQ(2, fish.direction);
    fish_behaviour_step(1);
    EXPECT_EQ(1, fish.state);
    EXPECT_EQ(1, fish.direction);
}

TEST(DiagonalToward, PointsAtTheTargetOrKeepsTheDirection) {
    struct Case {
        int16_t x, y, tx, ty, want;
    };
    // The last argument, 4, is the direction to keep. From (5, 0) to (5, 10) x is equal, so there
    // is no diagonal and 4 comes back.
    const Case cases[] = {{10, 10, 0, 0, 7}, {10, 0, 0, 10, 1}, {0, 0, 10, 10, 3},
                          {0, 10, 10, 0, 9}, {5, 0, 5, 10, 4},  {0, 5, 10, 5, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(c.want, diagonal_toward(c.x, c.y, c.tx, c.ty, 4));
}

TEST_F(Steering, ChaseSteersByPositionsInTheSameCurrentAndByCellsOtherwise) {
    struct Case {
        int16_t predator_current, player_current, want;
    };
    // Current i is row i / 4, column i % 4; the player sits in current 5 (row 1, column 1).
    const Case cases[] = {
        {10, 5, 7},  // player up-left
        {0, 5, 3},   // down-right
        {8, 5, 9},   // up-right
        {2, 5, 1},   // down-left
        {4, 5, 2},   // same row: unchanged
        {13, 5, 2},  // same column: unchanged
    };
    for (const Case& c : cases) {
        Predator& q = predator_table[0];
        q.direction = 2;
        // Only the cells change here. By positions, the predator at (100, 100) would go down-right
        // (3) in every case, so the other answers prove that the cells decide.
        q.current = c.predator_current;
        player().current = c.player_current;
        predator_chase(0);
        EXPECT_EQ(c.want, q.direction) << c.predator_current;
    }
    Predator& q = predator_table[0];
    // Both are now in current 5, where the cells say nothing, so the positions decide: from (700,
    // 400) to (640, 480) is down-left.
    q.current = 5;
    q.x = 700;
    q.y = 400;
    predator_chase(0);  // right of and above the player
    EXPECT_EQ(1, q.direction);
}

TEST_F(Steering, SeekHeadsForTheBusiestCurrent) {
    struct Case {
        int16_t predator_current;
        int16_t busiest;  // -1: all empty
        int want_result;
        int16_t want_direction;
    };
    // A result of 1 means the predator is already in the busiest current, and its direction is
    // left alone. Current 13 is row 3, column 1, straight below 5, hence 2. When all are empty
    // current 0 wins, so from 6 (row 1, column 2) the way is 7.
    const Case cases[] = {
        {5, 0, 0, 7}, {5, 15, 0, 3}, {5, 3, 0, 9}, {5, 12, 0, 1}, {5, 13, 0, 2}, {5, 1, 0, 8},
        {5, 7, 0, 6}, {5, 4, 0, 4},  {5, 5, 1, 0}, {0, -1, 1, 0}, {6, -1, 0, 7},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < current_count; ++i)
            current_table[i].population = 0;
        if (c.busiest >= 0)
            current_table[c.busiest].population = 4;
        Predator& q = predator_table[0];
        q.current = c.predator_current;
        q.direction = 0;
        EXPECT_EQ(c.want_result, predator_seek_current(0));
        EXPECT_EQ(c.want_direction, q.direction) << c.predator_current << " " << c.busiest;
    }
}

TEST_F(Steering, TiesGoToTheLowerCurrent) {
    current_table[9].population = 3;
    current_table[2].population = 3;
    predator_table[0].current = 2;
    // The answer 1 means "already there", so current 2 won the tie; had 9 won, it would be 0.
    EXPECT_EQ(1, predator_seek_current(0));
}

TEST_F(Steering, TheLastThreeChaseEveryFrameAndTheOthersDecideEvery25) {
    player().current = 15;
    for (int k = 0; k < 6; ++k) {
        predator_table[k].current = 0;
        predator_table[k].direction = 4;
        predator_table[k].ai_timer = 0;
    }
    for (int k = 0; k < 6; ++k)
        predator_decision_step(k);
    // Predators 3 to 5 chase at once, from current 0 to 15 down-right (3), and leave their timers
    // alone. The first three only count.
    for (int k = 3; k < 6; ++k) {
        EXPECT_EQ(3, predator_table[k].direction) << k;
        EXPECT_EQ(0, predator_table[k].ai_timer) << k;
    }
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(4, predator_table[k].direction) << k;
        EXPECT_EQ(1, predator_table[k].ai_timer) << k;
    }
    // The step that brings the timer from 24 to 25 makes the decision and sets it back to 0.
    predator_table[0].ai_timer = 24;
    predator_decision_step(0);
    EXPECT_EQ(0, predator_table[0].ai_timer);
}

TEST_F(Steering, WithThreePredatorsOrFewerEveryOneChases) {
    // With a count of 3, predator 0 is itself one of the last three, so it chases and its timer
    // never starts.
    predator_count = 3;
    player().current = 15;
    predator_table[0].current = 0;
    predator_table[0].direction = 4;
    predator_decision_step(0);
    EXPECT_EQ(3, predator_table[0].direction);
    EXPECT_EQ(0, predator_table[0].ai_timer);
}

}  // namespace
