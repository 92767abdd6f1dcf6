// The starfield's fall and wrap, and the unseeded generator behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game.h"
#include "random.h"
#include "starfield.h"

namespace {

struct StarCase {
    int column;
    int32_t y;
    int32_t expected;
};

// Each column falls by its index mod 3 plus one: 319 mod 3 is 1, so column 319 falls 2. Row 145 is
// kept and only a result above it becomes 0: column 1 lands on 145 from 143, but from 144 it
// reaches 146 and wraps.
TEST(Starfield, StarsFallOneTwoOrThreePixelsByColumnAndWrapPast145) {
    const std::vector<StarCase> cases = {
        {0, 10, 11}, {1, 10, 12},   {2, 10, 13}, {3, 10, 11}, {319, 10, 12}, {0, 144, 145},
        {0, 145, 0}, {1, 143, 145}, {1, 144, 0}, {2, 143, 0}, {2, 142, 145},
    };
    for (const StarCase& test : cases) {
        Starfield field;
        field.stars[test.column] = test.y;
        starfield_step(field, test.column);
        EXPECT_EQ(test.expected, field.stars[test.column])
            << "column " << test.column << " from " << test.y;
    }
}

TEST(Starfield, StartsWithEveryStarOnARowFrom0To144) {
    // 320 random stars can miss one of the 145 rows, so the exact checks for 0 and 144 depend on
    // the sequence drawn; a fixed seed makes it repeatable.
    std::srand(3);
    Starfield field;
    init_starfield(field);
    int32_t lowest = 1000;
    int32_t highest = -1;
    for (int32_t y : field.stars) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_EQ(0, lowest);
    EXPECT_EQ(144, highest);
}

TEST(Starfield, StartUpDoesNotSeedTheGenerator) {
    // A run draws from the C library's default seed (1): the stars of start-up are the first
    // 320 numbers of that sequence, whatever the time.
    std::srand(1);
    std::vector<int32_t> expected;
    for (int m = 0; m < kStarColumns; ++m)
        expected.push_back(static_cast<int32_t>(static_cast<uint32_t>(std::rand()) % 145u));
    // Rewinds to the same sequence. The comparison fails if start_run seeds the generator or draws
    // a number before the stars.
    std::srand(1);
    Game game;
    start_run(game);
    EXPECT_EQ(expected, std::vector<int32_t>(game.stars.stars.begin(), game.stars.stars.end()));
}

TEST(RandomInt, StaysWithinItsBounds) {
    std::srand(11);
    bool saw_low = false;
    bool saw_high = false;
    for (int i = 0; i < 5000; ++i) {
        // Both bounds are inclusive, and 5000 draws over six values leave ample chance to meet 0
        // and 5.
        const int32_t v = random_int(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
        saw_low |= v == 0;
        saw_high |= v == 5;
        EXPECT_EQ(0, random_int(0, 0));
    }
    EXPECT_TRUE(saw_low);
    EXPECT_TRUE(saw_high);
    EXPECT_EQ(3, random_int(3, 3));
}

}  // namespace
