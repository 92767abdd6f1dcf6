#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "system.h"
#include "water.h"

namespace {

class WaterTest : public ::testing::Test {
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

TEST_F(WaterTest, CreationGivesA64By48GridOfZeroes) {
    EXPECT_EQ(5u, water_->cell_size);
    EXPECT_EQ(64u, water_->columns);
    EXPECT_EQ(48u, water_->rows);
    EXPECT_EQ(0, water_->current);
    EXPECT_EQ(1, water_->previous);
    EXPECT_TRUE(all_zero_except(-1, -1));
}

TEST_F(WaterTest, StillWaterDrawsTheBackgroundUnchangedInsideTheFrame) {
    water_step(water_);
    for (int y = 5; y < 235; y += 7) {
        for (int x = 5; x < 315; x += 3)
            ASSERT_EQ(source_value(x, y), screen_pixel(x, y)) << x << "," << y;
    }
    EXPECT_EQ(source_value(314, 234), screen_pixel(314, 234));
    // The outer ring of cells is never drawn.
    EXPECT_EQ(0u, screen_pixel(4, 100));
    EXPECT_EQ(0u, screen_pixel(315, 100));
    EXPECT_EQ(0u, screen_pixel(100, 4));
    EXPECT_EQ(0u, screen_pixel(100, 235));
    EXPECT_EQ(1, water_->current);
    EXPECT_EQ(0, water_->previous);
}

TEST_F(WaterTest, HeightInThePresentSpreadsToTheFourNeighbours) {
    now()[20][20] = 1500;
    water_step(water_);
    // The new heights are now the present ones: (1500 >> 1) = 750, damped to 750 - 93.
    EXPECT_EQ(657, now()[19][20]);
    EXPECT_EQ(657, now()[21][20]);
    EXPECT_EQ(657, now()[20][19]);
    EXPECT_EQ(657, now()[20][21]);
    EXPECT_EQ(0, now()[20][20]);
    EXPECT_EQ(0, now()[21][21]);
    EXPECT_EQ(0, now()[22][20]);
}

TEST_F(WaterTest, HeightInThePreviousIsSubtractedAtTheCellItself) {
    before()[20][20] = 1500;
    water_step(water_);
    EXPECT_EQ(-1312, now()[20][20]);  // -1500 - (-1500 >> 3) = -1500 + 188
    EXPECT_EQ(0, now()[19][20]);
    EXPECT_EQ(0, now()[20][21]);
}

TEST_F(WaterTest, DampingRoundsUpForOddNegativeHeights) {
    before()[10][10] = 9;    // n = -9: -9 - (-9 >> 3) = -9 + 2 = -7 (7n/8 = -7.875 rounded up)
    before()[30][30] = -17;  // n = 17: 17 - 2 = 15 (14.875 rounded up)
    water_step(water_);
    EXPECT_EQ(-7, now()[10][10]);
    EXPECT_EQ(15, now()[30][30]);
}

TEST_F(WaterTest, TileSourceIsShiftedByTheNeighbourSumsAsReadDuringTheStep) {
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
                EXPECT_EQ(source_value(100 + x + c.dx, 100 + y + c.dy),
                          screen_pixel(100 + x, 100 + y))
                    << c.what << " at +" << x << ",+" << y;
            }
        }
    }
}

TEST_F(WaterTest, TilesReachingPastTheBackgroundAreClippedAsSdlClipsThem) {
    // Cell (2, 20): its left neighbour's old height of -768 takes the tile from 12 pixels further
    // left, x -2 to 2: the blit keeps source columns 0 to 2 and moves them to screen x 12 to 14.
    before()[1][20] = -768;
    // Cell (30, 46): its upper neighbour's old height of -512 takes the tile from 8 pixels lower,
    // y 238 to 242: only source rows 238 and 239 reach the screen, at y 230 and 231.
    before()[30][45] = -512;
    // What was on the screen before shows where the clipped tiles draw nothing.
    const uint32_t beneath = 0x0841;
    SDL_FillRect(screen, nullptr, beneath);
    water_step(water_);
    for (int y = 100; y < 105; ++y) {
        EXPECT_EQ(beneath, screen_pixel(10, y)) << y;
        EXPECT_EQ(beneath, screen_pixel(11, y)) << y;
        for (int x = 12; x < 15; ++x)
            EXPECT_EQ(source_value(x - 12, y), screen_pixel(x, y)) << x << "," << y;
    }
    for (int x = 150; x < 155; ++x) {
        EXPECT_EQ(source_value(x, 238), screen_pixel(x, 230)) << x;
        EXPECT_EQ(source_value(x, 239), screen_pixel(x, 231)) << x;
        for (int y = 232; y < 235; ++y)
            EXPECT_EQ(beneath, screen_pixel(x, y)) << x << "," << y;
    }
}

TEST_F(WaterTest, KeyedOrForeignBackgroundsDrawTheSameTilesAsTheScreensOwn) {
    // The game's background is copied tile by tile into the screen; a background with a colour
    // key, or of another format, takes the other ways to the screen and must draw the same.
    before()[20][20] = 900;
    before()[7][30] = -700;
    water_step(water_);
    std::vector<uint32_t> expected;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            expected.push_back(screen_pixel(x, y));

    SDL_Surface* keyed = SDL_ConvertSurface(background_, background_->format, SDL_SWSURFACE);
    SDL_SetColorKey(keyed, SDL_SRCCOLORKEY, 0xFFFF);  // a key no pixel holds
    SDL_Surface* deep =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_BlitSurface(background_, nullptr, deep, nullptr);
    for (SDL_Surface* other : {keyed, deep}) {
        Water water(other);
        water.buffers[water.previous][20][20] = 900;
        water.buffers[water.previous][7][30] = -700;
        SDL_FillRect(screen, nullptr, 0);
        water_step(&water);
        std::vector<uint32_t> drawn;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                drawn.push_back(screen_pixel(x, y));
        EXPECT_EQ(expected, drawn) << other->format->BitsPerPixel << " bits";
    }
    SDL_FreeSurface(keyed);
    SDL_FreeSurface(deep);
}

TEST_F(WaterTest, DisturbanceBoundsAndCells) {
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
                        EXPECT_EQ(0, b) << c.x << "," << c.y;
                        EXPECT_EQ(c.i, i) << c.x << "," << c.y;
                        EXPECT_EQ(c.j, j) << c.x << "," << c.y;
                    }
        EXPECT_EQ(c.i < 0 ? 0 : 1, count) << c.x << "," << c.y;
    }
}

TEST_F(WaterTest, DisturbanceSetsBufferZeroWhateverItsRole) {
    water_step(water_);  // buffer 0 now holds the previous heights
    ASSERT_EQ(0, water_->previous);
    water_disturb(water_, 100, 100, 500);
    water_disturb(water_, 100, 100, 750);  // the later strength, not the sum
    EXPECT_EQ(750, water_->buffers[0][20][20]);
    EXPECT_EQ(0, water_->buffers[1][20][20]);
}

TEST_F(WaterTest, OuterRingStaysZeroUnderDisturbancesNearTheEdges) {
    for (int step = 0; step < 200; ++step) {
        water_disturb(water_, 5 + (step * 37) % 310, 5, 1500);
        water_disturb(water_, 5, 5 + (step * 13) % 230, 1500);
        water_disturb(water_, 314, 234, 1500);
        water_step(water_);
    }
    for (int b = 0; b < 2; ++b) {
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(0, water_->buffers[b][i][0]);
            EXPECT_EQ(0, water_->buffers[b][i][47]);
        }
        for (int j = 0; j < 48; ++j) {
            EXPECT_EQ(0, water_->buffers[b][0][j]);
            EXPECT_EQ(0, water_->buffers[b][63][j]);
        }
    }
}

}  // namespace
