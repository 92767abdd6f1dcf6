/*
 * Looks up the horizontal and vertical step of every keypad direction, with y growing downwards.
 * The centre and the values 0 and 10 give no step, so a caller need not check the direction first.
 */
#include "framework/keypad_direction.h"

#include <gtest/gtest.h>

namespace {

TEST(KeypadDirection, EachDigitStepsAsItsPlaceOnTheKeypad) {
    struct Case {
        int dir, dx, dy;
    };
    const Case cases[] = {
        {kKeypadUp, 0, -1},
        {kKeypadUpRight, 1, -1},
        {kKeypadRight, 1, 0},
        {kKeypadDownRight, 1, 1},
        {kKeypadDown, 0, 1},
        {kKeypadDownLeft, -1, 1},
        {kKeypadLeft, -1, 0},
        {kKeypadUpLeft, -1, -1},
        {kKeypadCentre, 0, 0},
        {0, 0, 0},
        {10, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dx, keypad_dx(c.dir)) << c.dir;
        EXPECT_EQ(c.dy, keypad_dy(c.dir)) << c.dir;
    }
}

}  // namespace
