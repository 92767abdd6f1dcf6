// The formation's size, the shot settings and the move speeds by world and by enemies left.
#include <gtest/gtest.h>

#include <vector>

#include "world_table.h"

namespace {

// Where sets_shots is false, the last two fields are fillers that the test does not compare.
struct SetupCase {
    int32_t world;
    int32_t columns, rows;
    bool sets_shots;
    int32_t max_player_shots, cooldown_base;
};

TEST(WorldSetup, FormationSizeAndShotsByWorld) {
    // The worlds sit on both sides of each change: 4 and 5 for the seventh column, 9 and 10 for
    // the fourth row, and so on up to 24 and 25. World 99 repeats the figures of 25, so growth has
    // stopped by then.
    const std::vector<SetupCase> cases = {
        {1, 6, 3, false, 0, 0},  {4, 6, 3, false, 0, 0},  {5, 7, 3, false, 0, 0},
        {9, 7, 3, false, 0, 0},  {10, 7, 4, false, 0, 0}, {14, 7, 4, false, 0, 0},
        {15, 8, 4, true, 4, 12}, {19, 8, 4, true, 4, 12}, {20, 8, 5, true, 5, 14},
        {24, 8, 5, true, 5, 14}, {25, 8, 6, true, 6, 16}, {99, 8, 6, true, 6, 16},
    };
    for (const SetupCase& test : cases) {
        const WorldSetup setup = world_setup(test.world);
        EXPECT_EQ(test.columns, setup.columns) << test.world;
        EXPECT_EQ(test.rows, setup.rows) << test.world;
        EXPECT_EQ(test.sets_shots, setup.sets_shots) << test.world;
        if (test.sets_shots) {
            EXPECT_EQ(test.max_player_shots, setup.max_player_shots) << test.world;
            EXPECT_EQ(test.cooldown_base, setup.cooldown_base) << test.world;
        }
    }
}

// `start` is the speed when a world begins; the others are the speeds when that many enemies are
// left.
struct SpeedCase {
    int32_t world;
    int32_t start, at10, at5, at2, at1;
};

TEST(MoveSpeed, ByBandOfEightWorldsAndEnemiesLeft) {
    // Bands run 1 to 8, 9 to 16 and so on, with 33 and up sharing the last. Each band adds 4 to
    // the starting speed but 2 to the others: from world 8 to 9, start goes from 50 to 54 and at10
    // from 66 to 68.
    const std::vector<SpeedCase> cases = {
        {1, 50, 66, 75, 80, 90},  {8, 50, 66, 75, 80, 90},  {9, 54, 68, 77, 82, 92},
        {16, 54, 68, 77, 82, 92}, {17, 58, 70, 79, 84, 94}, {25, 62, 72, 81, 86, 96},
        {32, 62, 72, 81, 86, 96}, {33, 66, 74, 83, 88, 98}, {200, 66, 74, 83, 88, 98},
    };
    for (const SpeedCase& test : cases) {
        EXPECT_EQ(test.start, world_start_move_speed(test.world)) << test.world;
        // The result is optional, and an empty one never equals a number, so a missing speed fails
        // here too.
        EXPECT_EQ(test.at10, move_speed_for_enemies_left(test.world, 10)) << test.world;
        EXPECT_EQ(test.at5, move_speed_for_enemies_left(test.world, 5)) << test.world;
        EXPECT_EQ(test.at2, move_speed_for_enemies_left(test.world, 2)) << test.world;
        EXPECT_EQ(test.at1, move_speed_for_enemies_left(test.world, 1)) << test.world;
    }
}

TEST(MoveSpeed, NoChangeAtOtherCounts) {
    // The counts between the thresholds, such as 9 and 6 or 4 and 3, must give no value, and so
    // must 0 and full formations like 48.
    for (int32_t left : {0, 3, 4, 6, 9, 11, 17, 48})
        EXPECT_FALSE(move_speed_for_enemies_left(1, left).has_value()) << left;
}

}  // namespace
