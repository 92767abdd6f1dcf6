/*
 * Pins down how corner rectangles behave at their edges and at the limits of 16-bit fields. Tables
 * of cases feed point_in_rect and rects_overlap, and plain tests cover swapped arguments and the
 * narrowing in corner_rect. The two functions treat edges differently: a point on an edge is
 * outside for the first, while a corner on an edge counts as an overlap for the second.
 */
#include "framework/rects.h"

#include <gtest/gtest.h>

namespace {

// The second corner goes into w and h as it stands, with no subtraction: box below gets w 30 and h
// 40, though it spans only 20 by 20.
CornerRect corners(Sint16 x1, Sint16 y1, Uint16 x2, Uint16 y2) {
    CornerRect r;
    r.x = x1;
    r.y = y1;
    r.w = x2;
    r.h = y2;
    return r;
}

struct PointCase {
    int32_t x, y;
    CornerRect rect;
    int inside;
};

// GoogleTest finds this overload by the argument's type and uses it to show the case when a test
// fails.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << "(" << c.x << "," << c.y << ") in " << c.rect.x << "," << c.rect.y << "-" << c.rect.w
        << "," << c.rect.h;
}

class PointInRect : public testing::TestWithParam<PointCase> {};

TEST_P(PointInRect, IsStrictlyInside) {
    const PointCase& c = GetParam();
    EXPECT_EQ(c.inside, point_in_rect(c.x, c.y, c.rect)) << c.x << "," << c.y;
}

const CornerRect box = corners(10, 20, 30, 40);

// The points 11,21 and 29,39 lie one step inside opposite corners of box, so a bound tightened by
// one fails here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointInRect,
    testing::Values(PointCase{20, 30, box, 1}, PointCase{11, 21, box, 1}, PointCase{29, 39, box, 1},
                    PointCase{10, 30, box, 0},  // left edge
                    PointCase{30, 30, box, 0},  // right edge
                    PointCase{20, 20, box, 0},  // top edge
                    PointCase{20, 40, box, 0},  // bottom edge
                    PointCase{5, 30, box, 0}, PointCase{20, 45, box, 0},
                    // x1, y1 are signed: a box can start left of or above 0.
                    PointCase{-5, -5, corners(-10, -10, 5, 5), 1},
                    // x2, y2 are unsigned: above 32767 they stay large.
                    PointCase{40000, 40000, corners(100, 100, 50000, 50000), 1},
                    PointCase{60000, 100, corners(100, 0, 50000, 50000), 0},
                    // 32-bit points beyond the 16-bit range.
                    PointCase{-70000, 0, corners(-10, -10, 5, 5), 0},
                    PointCase{70000, 1, corners(0, 0, 65535, 5), 0}));

struct OverlapCase {
    const char* what;
    CornerRect a, b;
    int overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.what;
}

class RectsOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(RectsOverlap, TriesTheCornersOfAAgainstB) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(c.overlap, rects_overlap(c.a, c.b)) << c.what;
}

// The crossing pair gives 0 although the areas meet: a's corners have x 0 or 100, outside b's 15
// to 25. The edge pair fixes the bound: 30,40 is the far corner of box and counts, 31,40 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectsOverlap,
    testing::Values(
        OverlapCase{"same rectangle", box, box, 1},
        OverlapCase{"top left corner of a inside b", corners(25, 35, 60, 60), box, 1},
        OverlapCase{"bottom right corner of a inside b", corners(0, 0, 15, 25), box, 1},
        OverlapCase{"top right corner of a inside b", corners(0, 35, 15, 60), box, 1},
        OverlapCase{"bottom left corner of a inside b", corners(25, 0, 60, 25), box, 1},
        OverlapCase{"corner exactly on b's edge", corners(30, 40, 50, 50), box, 1},
        OverlapCase{"corner one pixel beyond b's edge", corners(31, 40, 50, 50), box, 0},
        OverlapCase{"apart", corners(100, 100, 120, 120), box, 0},
        OverlapCase{"b wholly inside a", corners(0, 0, 100, 100), box, 0},
        OverlapCase{"a wholly inside b", box, corners(0, 0, 100, 100), 1},
        OverlapCase{"wide a across a tall b", corners(0, 25, 100, 35), corners(15, 0, 25, 100), 0},
        OverlapCase{"negative top left corner inside b", corners(-5, -5, 10, 10),
                    corners(-10, -10, 0, 0), 1},
        // x2 and y2 are unsigned: a "-5" there is 65531, far outside b.
        OverlapCase{"x2 and y2 are never negative", corners(-20, -20, Uint16(-5), Uint16(-5)),
                    corners(-10, -10, 0, 0), 0}));

// The corners of box lie within 0 to 100, but those of big, at 0 and 100, miss box's 10 to 30. The
// order of the arguments is part of the contract.
TEST(RectsOverlapAsymmetry, SwappingTheRectanglesCanChangeTheResult) {
    const CornerRect big = corners(0, 0, 100, 100);
    EXPECT_EQ(0, rects_overlap(big, box));
    EXPECT_EQ(1, rects_overlap(box, big));
}

TEST(CornerRectOf, CutsEachCornerToTheWidthOfItsField) {
    const CornerRect plain = corner_rect(10, 20, 30, 40);
    EXPECT_EQ(10, plain.x);
    EXPECT_EQ(20, plain.y);
    EXPECT_EQ(30, plain.w);
    EXPECT_EQ(40, plain.h);
    // x1 and y1 wrap as signed 16-bit values, x2 and y2 as unsigned ones.
    const CornerRect cut = corner_rect(-1, 32768, 65536 + 5, -1);
    EXPECT_EQ(-1, cut.x);
    // 32768 is one past the signed maximum, so it loses 65536 and becomes -32768.
    EXPECT_EQ(-32768, cut.y);
    EXPECT_EQ(5, cut.w);
    EXPECT_EQ(65535, cut.h);
}

}  // namespace
