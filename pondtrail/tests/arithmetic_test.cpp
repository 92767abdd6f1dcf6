/*
 * Pins the exact integers that the arithmetic helpers return, above all where truncation, a
 * range's bounds or an empty range decides the result. The random tests seed rand() with fixed
 * values, so they can replay its sequence and compare exact numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "arithmetic.h"

namespace {

TEST(RoundToInt, HalvesRoundUpAndNegativesTruncateTowardZero) {
    struct Case {
        float value;
        int expected;
    };
    // The expected values match adding 0.5 and then truncating: -1.6 becomes -1.1 and gives -1,
    // where rounding to the nearest would give -2.
    const Case cases[] = {
        {0.0f, 0},   {0.5f, 1},    {0.49f, 0},  {2.5f, 3},    {2.4f, 2},
        {7.92f, 8},  {-0.5f, 0},   {-1.5f, -1}, {-0.8f, 0},   {-1.6f, -1},
        {-2.5f, -2}, {-7.92f, -7}, {0.792f, 1}, {-0.792f, 0}, {8.289f, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, round_to_int(c.value)) << "value " << c.value;
}

TEST(RandomBetween, IsTheLowBoundPlusRandModuloTheWidth) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 1}, {1, 2}, {1, 3}, {16, 304}, {-3, 2}, {-10, -4}};
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // Seeding twice with the same value makes random_between see the very number drawn for
            // the expectation, so it must take its result from the first rand() after the seed.
            std::srand(seed);
            const int expected = c.a + std::rand() % (c.b - c.a + 1);
            std::srand(seed);
            EXPECT_EQ(expected, random_between(c.a, c.b)) << c.a << ".." << c.b << " seed " << seed;
        }
    }
}

TEST(RandomBetween, CoversBothBoundsAndNothingElse) {
    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(random_between(1, 3));
    EXPECT_EQ((std::set<int>{1, 2, 3}), seen);
    seen.clear();
    for (int i = 0; i < 2000; ++i)
        seen.insert(random_between(0, 1));
    EXPECT_EQ((std::set<int>{0, 1}), seen);
}

TEST(RandomBetween, BoundsFarApartStayInTheRange) {
    // The width 4000000001 does not fit in an int: taken in 64 bits, every result is a + rand().
    const int a = -2000000000;
    const int b = 2000000000;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        // With a RAND_MAX of 2147483647 the modulo by the width changes nothing, so results reach
        // at most 147483647, well short of b.
        const long long expected = static_cast<long long>(a) + std::rand();
        std::srand(seed);
        const int got = random_between(a, b);
        EXPECT_EQ(expected, got) << "seed " << seed;
        EXPECT_LE(a, got);
        EXPECT_GE(b, got);
    }
}

TEST(RandomBetween, EmptyOrReversedRangeGivesZero) {
    // A range of one value counts as empty too: 5 to 5 gives 0, not 5.
    EXPECT_EQ(0, random_between(5, 5));
    EXPECT_EQ(0, random_between(3, 1));
    EXPECT_EQ(0, random_between(170, 150));  // a picture 170 wide: 320 - w below w
}

TEST(Distance, TruncatesTheEuclideanLength) {
    EXPECT_EQ(5, distance(0, 0, 3, 4));
    EXPECT_EQ(5, distance(3, 4, 0, 0));
    EXPECT_EQ(1, distance(0, 0, 1, 1));
    EXPECT_EQ(10, distance(-5, 0, 5, 0));
}

TEST(AngleBetween, CountsThousandthsOfADegreeCounterClockwiseWithYDown) {
    struct Case {
        int x2, y2, expected;
    };
    // Screen y grows downward, so the point above the origin, (0, -10), lies at 90 degrees. The
    // last case fixes the result for two identical points, which have no direction, at 90000.
    const Case cases[] = {
        {10, 0, 0},         {0, -10, 90000},   {-10, 0, 180000}, {0, 10, 270000}, {10, -10, 45000},
        {-10, -10, 135000}, {-10, 10, 225000}, {10, 10, 315000}, {0, 0, 90000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, angle_between(0, 0, c.x2, c.y2)) << c.x2 << "," << c.y2;
    }
}

TEST(Polar, UsesWholeDegreesAndTheGamesPi) {
    EXPECT_EQ(10, polar_y(0, 10));
    EXPECT_EQ(0, polar_x(0, 10));
    // With pi taken as 3.14159, sin(90 degrees) falls just short of 1 and truncates to 9.
    EXPECT_EQ(9, polar_x(90, 10));
    // The short pi also puts 100 sin(30 degrees) at about 49.99996 and 10 cos(180 degrees) just
    // above -10, so truncation gives 49 and -9.
    EXPECT_EQ(49, polar_x(30, 100));
    EXPECT_EQ(-9, polar_y(180, 10));
}

}  // namespace
