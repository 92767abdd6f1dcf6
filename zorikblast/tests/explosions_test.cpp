// The pool of 100 explosions: taking records, frame timing and freeing.
#include <gtest/gtest.h>

#include <vector>

#include "explosions.h"

namespace {

// Drives a pool of fixed size, and single records, with tick values chosen by each test in place
// of a running clock. Creation fills a free record; explosion_step then moves it, advances its
// frame when enough ticks have passed, and returns whether it is to be drawn. The call that finds
// the last frame over frees the record and returns false. Tests that build an Explosion directly
// bypass the pool, so they set active and kind themselves.
TEST(ExplosionPool, ANewExplosionTakesTheFreeRecordOfLowestIndex) {
    ExplosionPool pool;
    InitExplosion(pool);
    CreateExplosion(pool, 1, 2, 0, 0, kExplosionEnemy, 0, 0, 0);
    CreateExplosion(pool, 3, 4, 0, 0, kExplosionShip, 0, 0, 0);
    pool[0].active = 0;
    CreateExplosion(pool, 5, 6, 0, 0, kExplosionGround, 7, 8, 0);
    EXPECT_EQ(5, pool[0].x);
    EXPECT_EQ(kExplosionGround, pool[0].kind);
    EXPECT_EQ(7, pool[0].arg_a);
    EXPECT_EQ(0, pool[0].last_tick);
    EXPECT_EQ(3, pool[1].x);
    EXPECT_EQ(2, active_explosions(pool));
}

TEST(ExplosionPool, WithAll100InUseANewExplosionIsLost) {
    ExplosionPool pool;
    InitExplosion(pool);
    for (int i = 0; i < kExplosionCount; ++i)
        CreateExplosion(pool, i, 0, 0, 0, kExplosionEnemy, 0, 0, 0);
    EXPECT_EQ(100, active_explosions(pool));
    // The x of 999 lies outside the 0 to 99 given to the others, so finding it later would mean
    // that a running explosion had been overwritten.
    CreateExplosion(pool, 999, 0, 0, 0, kExplosionShip, 0, 0, 0);
    EXPECT_EQ(100, active_explosions(pool));
    for (const Explosion& e : pool)
        EXPECT_NE(999, e.x);
}

// Frames count from 1, so frames is both the number of pictures and the number of the last one; a
// freed record goes back to frame 0.
struct KindCase {
    int32_t kind;
    int32_t frames;
};

TEST(ExplosionStep, EachKindShowsItsFramesForMoreThan50MsEachThenIsFreed) {
    for (const KindCase& test : std::vector<KindCase>{{1, 8}, {2, 7}, {3, 8}, {4, 4}}) {
        ExplosionPool pool;
        InitExplosion(pool);
        CreateExplosion(pool, 10, 20, 0, 0, test.kind, 0, 0, 0);
        Explosion& e = pool[0];
        // For kind 1, frame 1 is drawn at ticks 5000 to 5050, and at 5060 the difference first
        // exceeds 50, which starts frame 2. Its 8 frames take 48 drawn calls, and the 49th call
        // frees the record.
        uint32_t now = 5000;
        std::vector<int32_t> frames;
        // The first step after the creation shows frame 1 at once; then 10 ms per call.
        while (e.active == 1 && frames.size() < 1000) {
            if (explosion_step(e, now))
                frames.push_back(e.frame);
            now += 10;
        }
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(1, frames.front()) << test.kind;
        EXPECT_EQ(test.frames, frames.back()) << test.kind;
        // Frames 1 .. n, each shown 6 calls (more than 50 ms at 10 ms a call).
        EXPECT_EQ(static_cast<std::size_t>(6 * test.frames), frames.size()) << test.kind;
        EXPECT_EQ(0, e.frame) << test.kind;
    }
}

TEST(ExplosionStep, AFrameLastsUntilMoreThan50MsHavePassed) {
    Explosion e;
    e.active = 1;
    e.kind = kExplosionEnemy;
    EXPECT_TRUE(explosion_step(e, 1000));
    EXPECT_EQ(1, e.frame);
    EXPECT_TRUE(explosion_step(e, 1050));
    EXPECT_EQ(1, e.frame);
    EXPECT_TRUE(explosion_step(e, 1051));
    EXPECT_EQ(2, e.frame);
}

TEST(ExplosionStep, MovesEvenInTheCallThatFreesIt) {
    Explosion e;
    e.active = 1;
    e.kind = kExplosionFirework;
    // Frame 4 is the last of this kind, so a step this late has no further frame to show and must
    // free the record.
    e.frame = 4;
    e.dx = 3;
    e.dy = -2;
    EXPECT_FALSE(explosion_step(e, 100000));
    EXPECT_EQ(0, e.active);
    EXPECT_EQ(3, e.x);
    EXPECT_EQ(-2, e.y);
}

TEST(ExplosionStep, AnUnknownKindIsNeitherDrawnNorFreed) {
    Explosion e;
    e.active = 1;
    e.kind = 7;
    // Steps of 60 ms pass the frame time on each call. The 32 calls outnumber the 8 frames of the
    // longest known kind, so a record that could run out would have done so.
    for (uint32_t now = 100; now < 2000; now += 60)
        EXPECT_FALSE(explosion_step(e, now));
    EXPECT_EQ(1, e.active);
}

// A kind without a row gives a null pointer, so a caller must test the result before reading it.
TEST(ExplosionCells, TheSheetRowsOfTheFourKinds) {
    EXPECT_EQ(nullptr, explosion_cells(0));
    EXPECT_EQ(nullptr, explosion_cells(5));
    EXPECT_EQ(64, explosion_cells(1)->cell);
    EXPECT_EQ(0, explosion_cells(1)->row_y);
    EXPECT_EQ(64, explosion_cells(2)->row_y);
    EXPECT_EQ(32, explosion_cells(3)->cell);
    EXPECT_EQ(192, explosion_cells(3)->row_y);
    EXPECT_EQ(272, explosion_cells(4)->row_y);
    EXPECT_EQ(4, explosion_cells(4)->frames);
}

TEST(RemoveExplosions, FreesEveryActiveRecord) {
    ExplosionPool pool;
    InitExplosion(pool);
    CreateExplosion(pool, 1, 1, 0, 0, kExplosionFirework, 0, 0, 0);
    CreateExplosion(pool, 2, 2, 0, 0, kExplosionFirework, 0, 0, 0);
    pool[1].frame = 3;
    remove_explosions(pool);
    EXPECT_EQ(0, active_explosions(pool));
    EXPECT_EQ(0, pool[1].frame);
}

}  // namespace
