#include <gtest/gtest.h>

#include "collide.h"
#include "quindo_test_support.h"

namespace {

class QuindoCollide : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_game();
        a_ = make_block(10, 10, 255, 0, 0);
        b_ = make_block(10, 10, 0, 255, 0);
    }
    void TearDown() override {
        SDL_FreeSurface(a_);
        SDL_FreeSurface(b_);
        stop_test_game();
    }
    SDL_Surface* a_ = nullptr;
    SDL_Surface* b_ = nullptr;
};

TEST_F(QuindoCollide, BoxesOverlapCountsTouchingEdges) {
    const struct {
        float bx, by;
        int expected;
    } cases[] = {
        {10, 0, 1},                   // adjacent on the right: touching counts
        {10.5f, 0, 0},                // half a pixel beyond
        {-10, 0, 1},                  // adjacent on the left
        {-10.5f, 0, 0}, {0, 10, 1},   // below
        {0, 10.01f, 0}, {0, -10, 1},  // above
        {0, -11, 0},    {10, 10, 1},  // corner to corner
        {5, 5, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, boxes_overlap(a_, 0, 0, b_, c.bx, c.by)) << c.bx << "," << c.by;
}

TEST_F(QuindoCollide, RectsAndCirclesOfTheUncalledHelpers) {
    EXPECT_EQ(1, rects_overlap(SDL_Rect{0, 0, 10, 10}, SDL_Rect{10, 10, 5, 5}));
    EXPECT_EQ(0, rects_overlap(SDL_Rect{0, 0, 10, 10}, SDL_Rect{11, 0, 5, 5}));
    EXPECT_EQ(1, circles_overlap(0, 0, 5, 10, 0, 5, 0));
    EXPECT_EQ(0, circles_overlap(0, 0, 5, 11, 0, 5, 0));
    EXPECT_EQ(1, circles_overlap(0, 0, 5, 11, 0, 5, 5));
}

TEST_F(QuindoCollide, PixelsCollideIsInvertedAndScansOnlyInsideBothPictures) {
    // Both pictures opaque: no pixel is the colour key, so the inverted test finds nothing.
    EXPECT_EQ(0, pixels_collide(a_, 0, 0, b_, 9, 9));
    // Keyed pictures whose only shared pixel is transparent in both: the inverted test hits.
    SDL_SetColorKey(a_, SDL_SRCCOLORKEY, SDL_MapRGB(a_->format, 255, 0, 0));
    SDL_SetColorKey(b_, SDL_SRCCOLORKEY, SDL_MapRGB(b_->format, 0, 255, 0));
    EXPECT_EQ(1, pixels_collide(a_, 0, 0, b_, 9, 9));
    // Merely adjacent boxes share no pixel (the last pixel is inclusive, not one past it).
    EXPECT_EQ(0, pixels_collide(a_, 0, 0, b_, 10, 0));
}

}  // namespace
