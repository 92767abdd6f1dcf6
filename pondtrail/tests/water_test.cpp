#include <gtest/gtest.h>

#include "system.h"
#include "test_support.h"
#include "water.h"

namespace {

class PondtrailWaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        // A background whose every pixel value tells where it came from (no colour key, no black).
        background_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, screen->format->Rmask,
                                           screen->format->Gmask, screen->format->Bmask, 0);
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                static_cast<uint16_t*>(background_->pixels)[y * background_->pitch / 2 + x] =
                    source_value(x, y);
            }
        }
        water_ = new Water(background_);
        SDL_FillRect(screen, nullptr, 0);
    }
    void TearDown() override {
        delete water_;
        SDL_FreeSurface(background_);
    }
    static uint16_t source_value(int x, int y) { return static_cast<uint16_t>(1 + x + 271 * y); }
    int32_t** now() const { return water_->buffers[water_->current]; }
    int32_t** before() const { return water_->buffers[water_->previous]; }
    bool all_zero_except(int keep_i, int keep_j) const {
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < 64; ++i)
                for (int j = 0; j < 48; ++j)
                    if (!(i == keep_i && j == keep_j) && water_->buffers[b][i][j] != 0)
                        return false;
        return true;
    }

    SDL_Surface* background_ = nullptr;
    Water* water_ = nullptr;
};

TEST_F(PondtrailWaterTest, CreationGivesA64By48GridOfZeroes) {
    EXPECT_EQ(water_->cell_size, 5u);
    EXPECT_EQ(water_->columns, 64u);
    EXPECT_EQ(water_->rows, 48u);
    EXPECT_EQ(water_->current, 0);
    EXPECT_EQ(water_->previous, 1);
    EXPECT_TRUE(all_zero_except(-1, -1));
}

TEST_F(PondtrailWaterTest, StillWaterDrawsTheBackgroundUnchangedInsideTheFrame) {
    water_step(water_);
    for (int y = 5; y < 235; y += 7) {
        for (int x = 5; x < 315; x += 3)
            ASSERT_EQ(screen_pixel(x, y), source_value(x, y)) << x << "," << y;
    }
    EXPECT_EQ(screen_pixel(314, 234), source_value(314, 234));
    // The outer ring of cells is never drawn.
    EXPECT_EQ(screen_pixel(4, 100), 0u);
    EXPECT_EQ(screen_pixel(315, 100), 0u);
    EXPECT_EQ(screen_pixel(100, 4), 0u);
    EXPECT_EQ(screen_pixel(100, 235), 0u);
    EXPECT_EQ(water_->current, 1);
    EXPECT_EQ(water_->previous, 0);
}

TEST_F(PondtrailWaterTest, HeightInThePresentSpreadsToTheFourNeighbours) {
    now()[20][20] = 1500;
    water_step(water_);
    // The new heights are now the present ones: (1500 >> 1) = 750, damped to 750 - 93.
    EXPECT_EQ(now()[19][20], 657);
    EXPECT_EQ(now()[21][20], 657);
    EXPECT_EQ(now()[20][19], 657);
    EXPECT_EQ(now()[20][21], 657);
    EXPECT_EQ(now()[20][20], 0);
    EXPECT_EQ(now()[21][21], 0);
    EXPECT_EQ(now()[22][20], 0);
}

TEST_F(PondtrailWaterTest, HeightInThePreviousIsSubtractedAtTheCellItself) {
    before()[20][20] = 1500;
    water_step(water_);
    EXPECT_EQ(now()[20][20], -1312);  // -1500 - (-1500 >> 3) = -1500 + 188
    EXPECT_EQ(now()[19][20], 0);
    EXPECT_EQ(now()[20][21], 0);
}

TEST_F(PondtrailWaterTest, DampingRoundsUpForOddNegativeHeights) {
    before()[10][10] = 9;    // n = -9: -9 - (-9 >> 3) = -9 + 2 = -7 (7n/8 = -7.875 rounded up)
    before()[30][30] = -17;  // n = 17: 17 - 2 = 15 (14.875 rounded up)
    water_step(water_);
    EXPECT_EQ(now()[10][10], -7);
    EXPECT_EQ(now()[30][30], 15);
}

TEST_F(PondtrailWaterTest, TileSourceIsShiftedByTheNeighbourSumsAsReadDuringTheStep) {
    struct Case {
        const char* what;
        int ci, cj;        // cell set before the step, relative to the tile (20, 20)
        bool in_previous;  // in the previous heights rather than the present ones
        int32_t height;
        int dx, dy;  // the tile's expected source offset
    };
    const Case cases[] = {
        // The left and upper neighbours still hold the last step's heights when the tile is drawn.
        {"left, old height", -1, 0, true, 640, 10, 0},
        {"upper, old height", 0, -1, true, 640, 0, -10},
        // The right and lower neighbours already hold this step's heights: 1280 two cells away
        // gives them 640 >> 0, damped to 560, which shifts the tile by 8.
        {"right, new height", 2, 0, false, 1280, 8, 0},
        {"lower, new height", 0, 2, false, 1280, 0, -8},
        // A negative sum shifts the other way.
        {"left, negative", -1, 0, true, -640, -10, 0},
    };
    for (const Case& c : cases) {
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < 64; ++i)
                for (int j = 0; j < 48; ++j)
                    water_->buffers[b][i][j] = 0;
        SDL_FillRect(screen, nullptr, 0);
        (c.in_previous ? before() : now())[20 + c.ci][20 + c.cj] = c.height;
        water_step(water_);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) {
                EXPECT_EQ(screen_pixel(100 + x, 100 + y),
                          source_value(100 + x + c.dx, 100 + y + c.dy))
                    << c.what << " at +" << x << ",+" << y;
            }
        }
    }
}

TEST_F(PondtrailWaterTest, DisturbanceBoundsAndCells) {
    struct Case {
        int x, y;
        int i, j;  // the cell set, or -1 for none
    };
    const Case cases[] = {
        {4, 100, -1, -1},   {315, 100, -1, -1}, {100, 4, -1, -1},      {100, 235, -1, -1},
        {-1, 100, -1, -1},  {100, -7, -1, -1},  {-100000, -5, -1, -1}, {5, 5, 1, 1},
        {314, 234, 62, 46}, {9, 14, 1, 2},
    };
    for (const Case& c : cases) {
        Water water(background_);
        water_disturb(&water, c.x, c.y, 1500);
        int count = 0;
        for (int b = 0; b < 2; ++b)
            for (int i = 0; i < 64; ++i)
                for (int j = 0; j < 48; ++j)
                    if (water.buffers[b][i][j] != 0) {
                        ++count;
                        EXPECT_EQ(b, 0) << c.x << "," << c.y;
                        EXPECT_EQ(i, c.i) << c.x << "," << c.y;
                        EXPECT_EQ(j, c.j) << c.x << "," << c.y;
                    }
        EXPECT_EQ(count, c.i < 0 ? 0 : 1) << c.x << "," << c.y;
    }
}

TEST_F(PondtrailWaterTest, DisturbanceSetsBufferZeroWhateverItsRole) {
    water_step(water_);  // buffer 0 now holds the previous heights
    ASSERT_EQ(water_->previous, 0);
    water_disturb(water_, 100, 100, 500);
    water_disturb(water_, 100, 100, 750);  // the later strength, not the sum
    EXPECT_EQ(water_->buffers[0][20][20], 750);
    EXPECT_EQ(water_->buffers[1][20][20], 0);
}

TEST_F(PondtrailWaterTest, OuterRingStaysZeroUnderDisturbancesNearTheEdges) {
    for (int step = 0; step < 200; ++step) {
        water_disturb(water_, 5 + (step * 37) % 310, 5, 1500);
        water_disturb(water_, 5, 5 + (step * 13) % 230, 1500);
        water_disturb(water_, 314, 234, 1500);
        water_step(water_);
    }
    for (int b = 0; b < 2; ++b) {
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(water_->buffers[b][i][0], 0);
            EXPECT_EQ(water_->buffers[b][i][47], 0);
        }
        for (int j = 0; j < 48; ++j) {
            EXPECT_EQ(water_->buffers[b][0][j], 0);
            EXPECT_EQ(water_->buffers[b][63][j], 0);
        }
    }
}

}  // namespace
