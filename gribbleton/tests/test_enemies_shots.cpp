// The shot pool (spawning, chains, movement, wrap, animation), hits and bumps, the level-8 rule,
// and the enemy behaviour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "world_test_support.h"

namespace {

// Centre of a 20-high frog standing on the floor of the default map.
int16_t standing_y_for_test() {
    // 1920 - 22 - 10 = 1888; the 10 is half the frog's height, as y is its centre.
    return 1920 - 22 - 10;
}

class ShotTest : public WorldTest {
protected:
    // Writes a pool record directly, past shot_spawn, so the type's offsets, time, z and tick play
    // no part and the slot number is the test's choice. What was in the slot is overwritten;
    // fields not passed in take their defaults.
    Shot& slot(int k, int16_t type, int16_t x, int16_t y, int16_t dir, int16_t owner,
               int16_t lifetime) {
        Shot& s = shots[k];
        s = Shot{};
        s.type = type;
        s.x = x;
        s.y = y;
        s.dir = dir;
        s.owner = owner;
        s.lifetime = lifetime;
        return s;
    }
    // Both type and owner must match, so effects and other frogs' shots do not count. The spare
    // record after the pool's last slot is left out.
    static int shots_of(int16_t owner, int16_t type) {
        int n = 0;
        for (int k = 0; k < kShotPoolSlots; ++k)
            n += shots[k].type == type && shots[k].owner == owner;
        return n;
    }
};

}  // namespace

// The x offset is subtracted for the three left directions and added for the rest; the y offset is
// subtracted for the three up directions and added for the rest. Up-left from (100, 200) with
// offsets 3 and 5 gives (97, 195), and centre gives (103, 205).
TEST_F(ShotTest, SpawnTakesTheTypesOffsetsByDirection) {
    SpriteType& t = sprite_types[kEffectDust];
    t.x = 3;
    t.y = 5;
    t.time = 9;
    t.z = 2;
    t.tick = 4;
    struct Case {
        int16_t dir, x, y;
    } cases[] = {{kKeypadLeft, 97, 205},  {kKeypadUpLeft, 97, 195},     {kKeypadDownLeft, 97, 205},
                 {kKeypadUp, 103, 195},   {kKeypadUpRight, 103, 195},   {kKeypadRight, 103, 205},
                 {kKeypadDown, 103, 205}, {kKeypadDownRight, 103, 205}, {kKeypadCentre, 103, 205}};
    for (const Case& c : cases) {
        // Empties the pool so that each round's shot lands in slot 0, the one read below.
        shot_pool_alloc();
        shot_spawn(kEffectDust, 100, 200, c.dir, 3);
        const Shot& s = shots[0];
        EXPECT_EQ(c.x, s.x) << "dir " << c.dir;
        EXPECT_EQ(c.y, s.y) << "dir " << c.dir;
        EXPECT_EQ(9, s.lifetime);
        EXPECT_EQ(2, s.z);
        EXPECT_EQ(4, s.tick);
        EXPECT_EQ(0, s.frame);
        EXPECT_EQ(3, s.owner);
        EXPECT_EQ(kEffectDust, s.type);
    }
}

TEST_F(ShotTest, SpawnTakesTheFirstFreeSlotOrNone) {
    slot(0, kEffectDust, 0, 0, kKeypadCentre, 0, 50);
    shot_spawn(kEffectBump, 10, 10, kKeypadCentre, 1);
    EXPECT_EQ(kEffectBump, shots[1].type);

    for (int k = 0; k < kShotPoolSlots; ++k)
        slot(k, kEffectDust, 0, 0, kKeypadCentre, 0, 50);
    // The spare record is cleared so that it looks free: a search running one slot too far would
    // put the bump there, and the last check would see it.
    shots[kShotPoolSlots] = Shot{};
    shot_spawn(kEffectBump, 10, 10, kKeypadCentre, 1);
    EXPECT_EQ(0, shots_of(1, kEffectBump));
    EXPECT_EQ(0, shots[kShotPoolSlots].type);  // the 201st record is never used
}

TEST_F(ShotTest, TheLastRecordIsNeverTouched) {
    frog_count = 2;
    put(1, 500, 300, kStateStanding, kKeypadRight, 0);
    Shot& spare = shots[kShotPoolSlots];
    // The spare record holds a live shot of the player's on frog 1's centre, with no lifetime
    // left. If a loop took it in, the frog would lose energy, or the record would move or expire.
    spare = Shot{500, 300, 0, 0, kSpitLive, kKeypadRight, 0, 0, 0};
    for (int k = 0; k < 5; ++k)
        world_update(cues);
    EXPECT_EQ(kSpitLive, spare.type);
    EXPECT_EQ(500, spare.x);
    EXPECT_EQ(0, spare.lifetime);
    EXPECT_EQ(5998, frog_table[1].energy);
}

TEST_F(ShotTest, KindOneFlightTurnsLiveInTheEleventhUpdate) {
    sprite_types[kBubbleFlight].time = 10;
    sprite_types[kBubbleLive].time = 4;
    // The lifetime starts at 10 and is 0 after ten updates, with the shot still in flight. The
    // eleventh update finds it used up and makes the successor. That one goes to slot 1, so slot 0
    // was still taken when it was spawned; its lifetime of 4 is then counted down to 3.
    shot_spawn(kBubbleFlight, 100, 100, kKeypadRight, 0);
    for (int k = 1; k <= 10; ++k) {
        shots_update();
        ASSERT_EQ(kBubbleFlight, shots[0].type) << "update " << k;
    }
    shots_update();
    EXPECT_EQ(0, shots[0].type);
    ASSERT_EQ(1, live_shots());
    EXPECT_EQ(kBubbleLive, shots[1].type);
    // The successor has its own type's lifetime, and a slot after the expiring one: it is
    // updated in the same pass.
    EXPECT_EQ(3, shots[1].lifetime);
}

TEST_F(ShotTest, ChainsOfTheThreeWeapons) {
    struct Case {
        int16_t first;
        std::vector<int16_t> chain;
    } cases[] = {
        {kSpitFlight, {kSpitFlight, kSpitLive, kSpitEnd}},
        {kBubbleFlight, {kBubbleFlight, kBubbleLive, kBubbleEnd}},
        {kLightning, {kLightning}},
        {kEffectDust, {kEffectDust}},
    };
    // Short equal times let the longest chain, three types, run out well within the 30 updates
    // allowed below, so a chain that never ends fails the last check instead of hanging the test.
    for (int16_t type : {kSpitFlight, kSpitLive, kSpitEnd, kBubbleFlight, kBubbleLive, kBubbleEnd,
                         kLightning, kEffectDust})
        sprite_types[type].time = 3;
    for (const Case& c : cases) {
        shot_pool_alloc();
        shot_spawn(c.first, 100, 100, kKeypadRight, 2);
        std::vector<int16_t> seen;
        for (int update = 0; update < 30 && live_shots() > 0; ++update) {
            // A handover must leave exactly one shot: the old record is gone and its successor
            // present once the update is over.
            ASSERT_EQ(1, live_shots());
            // A type is noted only when it differs from the last one seen, so the updates a shot
            // spends as one type give one entry.
            for (int k = 0; k < kShotPoolSlots; ++k)
                if (shots[k].type != 0 && (seen.empty() || seen.back() != shots[k].type))
                    seen.push_back(shots[k].type);
            shots_update();
        }
        EXPECT_EQ(c.chain, seen) << "chain from " << c.first;
        EXPECT_EQ(0, live_shots());
    }
}

TEST_F(ShotTest, SuccessorAfterTheCurrentSlotIsUpdatedInTheSamePass) {
    sprite_types[kBubbleLive].time = 6;
    sprite_types[kBubbleLive].speed = 5;
    sprite_types[kEffectDust].time = 50;
    // Lifetime 0 makes the flight expire in this very update. Slot 1 is taken by dust, so the
    // successor goes to slot 2, which the pass has still to reach: it moves 100 + 5 and its
    // lifetime drops from 6 to 5. The owner is carried over.
    slot(0, kBubbleFlight, 100, 100, kKeypadRight, 1, 0);
    slot(1, kEffectDust, 0, 0, kKeypadCentre, 0, 50);
    shots_update();
    EXPECT_EQ(kBubbleLive, shots[2].type);
    EXPECT_EQ(105, shots[2].x);  // moved in the pass that made it
    EXPECT_EQ(5, shots[2].lifetime);
    EXPECT_EQ(1, shots[2].owner);

    // A successor in a slot before the expiring one waits for the next pass.
    shot_pool_alloc();
    // Now slot 0 is free but already passed by, so the successor keeps its starting x of 100 and
    // its full lifetime of 6.
    slot(1, kBubbleFlight, 100, 100, kKeypadRight, 1, 0);
    shots_update();
    EXPECT_EQ(kBubbleLive, shots[0].type);
    EXPECT_EQ(100, shots[0].x);
    EXPECT_EQ(6, shots[0].lifetime);
}

TEST_F(ShotTest, MovesAlongItsDirectionAndWrapsSideways) {
    // Wrapping sets x to the opposite edge and drops the overshoot: 2559 + 3 = 2562 becomes 0, not
    // 2, and 1 - 3 = -2 becomes 2559, not 2558. Diagonals move the full speed on both axes.
    sprite_types[kLightning].speed = 3;
    struct Case {
        int16_t x, y, dir, x_after, y_after;
    } cases[] = {
        {2559, 50, kKeypadRight, 0, 50},  // past the right end: column 0
        {1, 50, kKeypadLeft, 2559, 50},   // past the left end: the last column
        {100, 50, kKeypadUpLeft, 97, 47},   {100, 50, kKeypadUpRight, 103, 47},
        {100, 50, kKeypadDownLeft, 97, 53}, {100, 50, kKeypadDownRight, 103, 53},
        {100, 50, kKeypadUp, 100, 47},      {100, 50, kKeypadDown, 100, 53},
        {100, 50, kKeypadCentre, 100, 50},  {100, 1, kKeypadUp, 100, -2},  // no vertical limit
    };
    for (const Case& c : cases) {
        slot(0, kLightning, c.x, c.y, c.dir, 0, 5);
        shots_update();
        EXPECT_EQ(c.x_after, shots[0].x) << "from " << c.x << " dir " << c.dir;
        EXPECT_EQ(c.y_after, shots[0].y) << "from " << c.y << " dir " << c.dir;
    }
}

TEST_F(ShotTest, LivesItsLifetimeThenExpires) {
    sprite_types[kLightning].speed = 5;
    sprite_types[kLightning].time = 3;
    // Three updates move the shot 3 * 5 = 15 to x 115 and use up its lifetime. The fourth removes
    // it, and as lightning has no successor the pool is then empty.
    shot_spawn(kLightning, 100, 100, kKeypadRight, 0);
    for (int k = 0; k < 3; ++k)
        shots_update();
    EXPECT_EQ(115, shots[0].x);
    EXPECT_EQ(kLightning, shots[0].type);
    shots_update();
    EXPECT_EQ(0, shots[0].type);
    EXPECT_EQ(0, live_shots());
}

// With delay 1 a frame lasts 1 + 2 = 3 updates. The list holds the frame after each update, so
// frame 0 shows twice at first: the third update already moves on to frame 1, and the sixth wraps
// back to 0.
TEST_F(ShotTest, AnimationFrameLastsDelayPlusTwoUpdates) {
    SpriteType& t = sprite_types[kEffectBump];
    t.time = 100;
    t.delay = 1;
    t.frame_count = 2;
    shot_spawn(kEffectBump, 0, 0, kKeypadCentre, 0);
    std::vector<int> frames;
    for (int k = 0; k < 7; ++k) {
        shots_update();
        frames.push_back(shots[0].frame);
    }
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 0, 0}), frames);

    // Delay 0 means no animation, not a frame of two updates: frame 1 is still there after two
    // more updates, when the delay-plus-two rule would have changed it.
    t.delay = 0;
    shots[0].frame = 1;
    shots_update();
    shots_update();
    EXPECT_EQ(1, shots[0].frame);
}

// Frog 1 at (500, 300) with a 20 x 20 box: strictly inside means x 491..509, y 291..309.
class HitTest : public ShotTest {
protected:
    // The frogs stand at least 400 pixels apart, so none of them bump unless a test moves them.
    // The time given to the knocked state is what a knocked frog's timer starts from.
    void SetUp() override {
        ShotTest::SetUp();
        frog_count = 3;
        put(0, 1500, 300, kStateStanding, kKeypadRight, 0);
        put(1, 500, 300, kStateMoving, kKeypadLeft, 8);
        put(2, 900, 300, kStateStanding, kKeypadRight, 0);
        sprite_types[kStateKnocked].time = 6;
    }
};

TEST_F(HitTest, KindZeroLiveShotStopsAndCostsThreeHundredFifty) {
    // (509, 309) is the last point inside the box at its bottom right corner; one pixel further on
    // either axis would miss.
    slot(0, kSpitLive, 509, 309, kKeypadRight, 0, 5);
    frog_collisions(cues);
    const Frog& f = frog_table[1];
    EXPECT_EQ(kStateHitBySpit, f.state);
    EXPECT_EQ(0, f.speed);
    EXPECT_EQ(5998 - 350, f.energy);
    // The shot is gone; the effect takes its freed slot and the frog's facing.
    ASSERT_EQ(1, live_shots());
    // The hit frees slot 0 before the splat is spawned, so the effect lands there. Its owner is
    // the frog that was hit, not the one that fired, and its direction is the frog's left, not the
    // shot's right.
    EXPECT_EQ(kEffectSpitSplat, shots[0].type);
    EXPECT_EQ(1, shots[0].owner);
    EXPECT_EQ(kKeypadLeft, shots[0].dir);
    EXPECT_EQ(500, shots[0].x);
}

// Each of the five shots misses for one reason of its own: a harmless type, the right edge, the
// top edge, the frog's own shot, or a mere effect. All five must still be in the pool afterwards.
TEST_F(HitTest, HarmlessTypesAndPointsOnTheEdgePassThrough) {
    slot(0, kSpitFlight, 500, 300, kKeypadRight, 0, 5);  // in flight: harmless
    slot(1, kSpitLive, 510, 300, kKeypadRight, 0, 5);    // on the box's right edge
    slot(2, kSpitLive, 500, 290, kKeypadRight, 0, 5);    // on its top edge
    slot(3, kLightning, 500, 300, kKeypadRight, 1, 5);   // the frog's own shot
    slot(4, kEffectDust, 500, 300, kKeypadRight, 2, 5);
    frog_collisions(cues);
    EXPECT_EQ(5, live_shots());
    EXPECT_EQ(5998, frog_table[1].energy);
    EXPECT_EQ(kStateMoving, frog_table[1].state);
}

// The cost is taken whole or not at all: a frog with more than 9 energy pays in full, even below
// zero (10 - 400 = -390), while one with 9 pays nothing. Lightning costs 400, a live bubble 200
// and a live spit 350.
TEST_F(HitTest, EnergyCostsAndTheirFloorOfNine) {
    struct Case {
        int16_t type, energy, energy_after;
    } cases[] = {
        {kLightning, 10, -390},
        {kLightning, 9, 9},
        {kBubbleLive, 1000, 800},
        {kSpitLive, 9, 9},
    };
    for (const Case& c : cases) {
        shot_pool_alloc();
        // The hit of the round before changed the frog's state, so it is put back before its
        // energy is set.
        put(1, 500, 300, kStateMoving, kKeypadLeft, 8);
        frog_table[1].energy = c.energy;
        slot(0, c.type, 500, 300, kKeypadRight, 0, 5);
        frog_collisions(cues);
        EXPECT_EQ(c.energy_after, frog_table[1].energy) << "type " << c.type;
    }
}

// The frog starts at speed 8 from SetUp, so the 0 shows that the hit stopped it. Unlike the spit,
// lightning leaves no effect behind: the pool ends up empty.
TEST_F(HitTest, KindTwoStopsTheFrog) {
    slot(0, kLightning, 500, 300, kKeypadRight, 0, 5);
    frog_collisions(cues);
    EXPECT_EQ(kStateHitByLightning, frog_table[1].state);
    EXPECT_EQ(0, frog_table[1].speed);
    EXPECT_EQ(0, live_shots());
}

// A shot going straight right knocks the frog right, but the two right-hand diagonals knock it
// left, just as a left shot does. The timer of 6 is the knocked type's time from SetUp.
TEST_F(HitTest, KindOneKnocksAlongTheShot) {
    struct Case {
        int16_t shot_dir, frog_dir;
    } cases[] = {{kKeypadRight, kKeypadRight},
                 {kKeypadLeft, kKeypadLeft},
                 {kKeypadUpRight, kKeypadLeft},
                 {kKeypadDownRight, kKeypadLeft}};
    for (const Case& c : cases) {
        shot_pool_alloc();
        put(1, 500, 300, kStateStanding, kKeypadRight, 0);
        slot(0, kBubbleLive, 500, 300, c.shot_dir, 0, 5);
        frog_collisions(cues);
        EXPECT_EQ(kStateKnocked, frog_table[1].state);
        EXPECT_EQ(6, frog_table[1].timer);
        EXPECT_EQ(c.frog_dir, frog_table[1].dir) << "shot dir " << c.shot_dir;
        EXPECT_EQ(4, frog_table[1].speed);
    }
}

// The first hit changes the frog's state, yet the second shot still counts in the same call: 2 *
// 400 = 800. The shots come from different owners, neither of them frog 1.
TEST_F(HitTest, SeveralShotsInOneFrameEachCost) {
    slot(0, kLightning, 500, 300, kKeypadRight, 0, 5);
    slot(1, kLightning, 501, 300, kKeypadRight, 2, 5);
    frog_collisions(cues);
    EXPECT_EQ(5998 - 800, frog_table[1].energy);
}

// Both shots sit on a frog's centre. Frog 1 is dead, and frog 3 is outside frog_count, which SetUp
// made 3, so only frogs 0 to 2 are in play.
TEST_F(HitTest, DeadFrogsAndFrogsOutOfPlayAreNotHit) {
    put(1, 500, 300, kStateDead, kKeypadRight, 0);
    put(3, 900, 600, kStateStanding, kKeypadRight, 0);
    slot(0, kLightning, 500, 300, kKeypadRight, 0, 5);
    slot(1, kLightning, 900, 600, kKeypadRight, 0, 5);
    frog_collisions(cues);
    EXPECT_EQ(2, live_shots());
}

// At level 8 the enemies' shots pass through enemies; the player's shots and the player are as
// ever.
TEST_F(HitTest, FriendlyFireRuleOfLevelEight) {
    struct Case {
        int16_t level, owner;
        int target;
        // Only the first case misses: level 8 with both the owner and the target an enemy. Each
        // other case changes one of these three conditions, except the last, which repeats level
        // 7's result at level 1.
        bool hit;
    } cases[] = {
        {8, 2, 1, false}, {8, 2, 0, true}, {8, 0, 1, true}, {7, 2, 1, true}, {1, 2, 1, true},
    };
    for (const Case& c : cases) {
        shot_pool_alloc();
        level_number = c.level;
        put(0, 1500, 300, kStateStanding, kKeypadRight, 0);
        put(1, 500, 300, kStateStanding, kKeypadRight, 0);
        frog_table[0].energy = 11996;
        frog_table[1].energy = 5998;
        const Frog& target = frog_table[c.target];
        slot(0, kSpitLive, target.x, target.y, kKeypadRight, c.owner, 5);
        frog_collisions(cues);
        // A hit is read from the slot's type, not from the number of live shots, since the splat
        // takes over the freed slot.
        EXPECT_EQ(c.hit, shots[0].type != kSpitLive)
            << "level " << c.level << " owner " << c.owner << " target " << c.target;
        EXPECT_EQ(c.hit, target.state == kStateHitBySpit);
    }
}

// The two come out of the bump differently. Frog 1, whose test finds the overlap, keeps facing
// right and hops at speed 8; frog 2 is turned from left to up-left and hops at speed 4.
TEST_F(HitTest, StandingFrogsBumpIntoOneAnother) {
    put(1, 500, 300, kStateStanding, kKeypadRight, 0);
    put(2, 505, 300, kStateStanding, kKeypadLeft, 0);
    frog_collisions(cues);
    const Frog& a = frog_table[1];
    const Frog& b = frog_table[2];
    EXPECT_EQ(kKeypadUpLeft, b.dir);
    EXPECT_EQ(4, b.speed);
    EXPECT_EQ(kStateHop, b.state);
    EXPECT_EQ(kKeypadRight, a.dir);
    EXPECT_EQ(8, a.speed);
    EXPECT_EQ(kStateHop, a.state);
    // Only frog 1's test found an overlap (frog 2's box against frog 1's does not).
    ASSERT_EQ(1, live_shots());
    EXPECT_EQ(kEffectBump, shots[0].type);
    EXPECT_EQ(500, shots[0].x);
    EXPECT_EQ(kKeypadCentre, shots[0].dir);
    EXPECT_EQ(1, shots[0].owner);
}

// Both frogs start with the same facing and end with one to the left or straight right and the
// other up-right. When both face up-right, frog 1 is the one turned; in the other two cases it is
// frog 2.
TEST_F(HitTest, BumpingFramesThatFaceTheSameWayTurnApart) {
    struct Case {
        int16_t dir, a_after, b_after;
    } cases[] = {{kKeypadUpRight, kKeypadUpLeft, kKeypadUpRight},
                 {kKeypadRight, kKeypadRight, kKeypadUpRight},
                 {kKeypadUpLeft, kKeypadUpLeft, kKeypadUpRight}};
    for (const Case& c : cases) {
        shot_pool_alloc();
        // Neither stands nor moves, so no bounce: only the turn and the effect.
        put(1, 500, 300, kStateKnocked, c.dir, 4);
        put(2, 505, 300, kStateKnocked, c.dir, 4);
        frog_collisions(cues);
        EXPECT_EQ(c.a_after, frog_table[1].dir) << "dir " << c.dir;
        EXPECT_EQ(c.b_after, frog_table[2].dir) << "dir " << c.dir;
        EXPECT_EQ(kStateKnocked, frog_table[1].state);
        EXPECT_EQ(1, live_shots());
    }
}

// The same places as in the standing bump, 5 pixels apart, so frog 2's death is what prevents the
// hop and the effect.
TEST_F(HitTest, DeadFrogsDoNotBump) {
    put(1, 500, 300, kStateStanding, kKeypadRight, 0);
    put(2, 505, 300, kStateDead, kKeypadLeft, 0);
    frog_collisions(cues);
    EXPECT_EQ(kStateStanding, frog_table[1].state);
    EXPECT_EQ(0, live_shots());
}

// Collisions run before the shots age: a live shot in its last update still hits.
TEST_F(HitTest, WorldUpdateHitsBeforeShotsExpire) {
    put(1, 500, standing_y_for_test(), kStateStanding, kKeypadRight, 0);
    // Lifetime 0 means shots_update would end this shot and make a kSpitEnd in the same
    // world_update. The hit must take it first, so no kSpitEnd appears.
    slot(0, kSpitLive, 500, frog_table[1].y, kKeypadRight, 0, 0);
    world_update(cues);
    EXPECT_EQ(kStateHitBySpit, frog_table[1].state);
    EXPECT_EQ(0, shots_of(0, kSpitEnd));
    // The enemies' turn also ran once within the update.
    EXPECT_EQ(1, ai_tick);
}

class AiTest : public ShotTest {
protected:
    // Enemies put at (1000, 500) are level with the player and at its x, which lets them fire
    // without walking first.
    void SetUp() override {
        ShotTest::SetUp();
        put(0, 1000, 500, kStateStanding, kKeypadRight, 0);
    }
    // frog_ai advances ai_tick before it acts, so the counter is set one short: for tick 5 it
    // holds 4 at the call. The result counts all live shots, effects and other owners' shots
    // included.
    int run_until_tick(int16_t tick) {
        ai_tick = static_cast<int16_t>(tick - 1);
        frog_ai();
        return live_shots();
    }
};

// The cycle is 19 calls long: 1 to 18, then 0. The counter runs on even with no enemy in play.
TEST_F(AiTest, TickRunsFromOneToEighteenThenZero) {
    frog_count = 1;  // nothing else happens with fewer than two frogs
    std::vector<int> ticks;
    for (int k = 0; k < 20; ++k) {
        frog_ai();
        ticks.push_back(ai_tick);
    }
    EXPECT_EQ(1, ticks[0]);
    EXPECT_EQ(18, ticks[17]);
    EXPECT_EQ(0, ticks[18]);
    EXPECT_EQ(1, ticks[19]);
}

TEST_F(AiTest, LevelEnemyFiresOnTicksFiveElevenSeventeen) {
    frog_count = 2;
    put(1, 1000, 500, kStateStanding, kKeypadRight, 0);
    std::vector<int> firing_ticks;
    // Nineteen calls cover one whole cycle. shots_update is not called, so shots stay in the pool
    // and a rise in the count marks a firing tick.
    for (int k = 0; k < 19; ++k) {
        const int before = live_shots();
        frog_ai();
        if (live_shots() > before)
            firing_ticks.push_back(ai_tick);
    }
    EXPECT_EQ((std::vector<int>{5, 11, 17}), firing_ticks);
    EXPECT_EQ(3, shots_of(1, kBubbleFlight));  // level 1: weapon kind 1 % 3
}

// The enemy fires one shot for each frog in play but the player, itself included: with 4 frogs
// that is 3 shots in a single tick.
TEST_F(AiTest, OneShotPerFrogNotPassedOver) {
    frog_count = 4;
    put(1, 1000, 500, kStateStanding, kKeypadRight, 0);
    put(2, 200, 900, kStateStanding, kKeypadRight, 0);
    put(3, 1900, 900, kStateStanding, kKeypadLeft, 0);
    run_until_tick(5);
    EXPECT_EQ(3, shots_of(1, kBubbleFlight));
}

// Only frogs facing down-right or down that stand between the enemy and the player are passed
// over, and the enemy itself when it faces that way (gribbleton-pass-over-facing-down in
// docs/kept-behaviour.md). The player is at x 1000.
TEST_F(AiTest, FrogsFacingTwoOrThreeBetweenArePassedOver) {
    struct Case {
        int16_t enemy_x, enemy_dir, other_x, other_dir;
        int shots;
        const char* what;
    } cases[] = {
        {800, kKeypadRight, 900, kKeypadDownRight, 1, "between, facing down-right"},
        {800, kKeypadRight, 1200, kKeypadDownRight, 2, "facing down-right but not between"},
        {800, kKeypadRight, 900, kKeypadRight, 2, "between, facing right"},
        {1200, kKeypadLeft, 1100, kKeypadDown, 1, "between the player and the enemy, facing down"},
        {1200, kKeypadLeft, 1300, kKeypadDown, 2, "facing down but not between"},
        {1200, kKeypadLeft, 900, kKeypadDownRight, 2, "facing down-right beyond the player"},
        {800, kKeypadDownRight, 300, kKeypadRight, 1,
         "the enemy itself faces down-right (it still fires right for the other)"},
    };
    frog_count = 3;
    for (const Case& c : cases) {
        shot_pool_alloc();
        // Enemy 1 runs at speed 8, level with the player: it is not walked, and fires.
        put(1, c.enemy_x, 500, kStateMoving, c.enemy_dir, kRunSpeed);
        // With 3 frogs the full number is 2 shots, and each frog passed over takes one away. The
        // other frog stands 200 pixels below the row, yet counts as between: only x is compared.
        put(2, c.other_x, 700, kStateStanding, c.other_dir, 0);
        run_until_tick(5);
        EXPECT_EQ(c.shots, shots_of(1, kBubbleFlight)) << c.what;
    }
}

// Positions are compared without the map's wrap, and an enemy fires the way it faces.
TEST_F(AiTest, EnemiesIgnoreTheWrapAndFireTheWayTheyFace) {
    frog_count = 2;
    put(0, 10, 500, kStateStanding, kKeypadRight, 0);
    // 20 pixels left of the player across the wrap, yet it turns to walk left, the long way.
    Frog& enemy = put(1, 2550, 500, kStateStanding, kKeypadRight, 0);
    frog_ai();
    // An enemy facing the wrong way first goes through the turning state; one already facing the
    // player starts to walk at once.
    EXPECT_EQ(kStateTurning, enemy.state);
    EXPECT_EQ(kKeypadLeft, enemy.dir);

    // Running level with the player and facing away from it, it fires away from it.
    shot_pool_alloc();
    put(0, 1000, 500, kStateStanding, kKeypadRight, 0);
    put(1, 1200, 500, kStateMoving, kKeypadRight, kRunSpeed);
    run_until_tick(5);
    ASSERT_EQ(1, shots_of(1, kBubbleFlight));
    EXPECT_EQ(kKeypadRight, shots[0].dir);
    EXPECT_GT(shots[0].x, 1200);
}

// The enemy stands just where it fires at a living player on tick 5, so the player's state alone
// holds it back.
TEST_F(AiTest, NoFireAtADeadPlayer) {
    frog_count = 2;
    frog_table[0].state = kStateDead;
    put(1, 1000, 500, kStateStanding, kKeypadRight, 0);
    EXPECT_EQ(0, run_until_tick(5));
}

TEST_F(AiTest, WeaponKindByEnemyNumberUpToLevelFour) {
    frog_count = 3;
    level_number = 4;
    put(1, 200, 900, kStateStanding, kKeypadRight, 0);
    put(2, 1000, 500, kStateStanding, kKeypadRight, 0);
    // Three frogs in play give 2 shots, which together take 32 from the ammo. Only enemy 2 is
    // level with the player.
    run_until_tick(11);
    EXPECT_EQ(2, shots_of(2, kLightning));  // 2 % 3 = kind 2
    EXPECT_EQ(500 - 32, frog_table[2].ammo);
}

// From level 5 each shot draws its kind from rand(); the known sequence shows the kinds.
TEST_F(AiTest, RandomWeaponKindFromLevelFive) {
    frog_count = 4;
    level_number = 5;
    put(1, 1000, 500, kStateStanding, kKeypadRight, 0);
    put(2, 200, 900, kStateStanding, kKeypadRight, 0);
    put(3, 1900, 900, kStateStanding, kKeypadLeft, 0);
    // The seed is set twice so that the test draws the same numbers first. This holds only while
    // frog_ai calls rand() for nothing else before or between the three draws, one for each of its
    // shots.
    std::srand(31337);
    std::vector<int16_t> expected;
    const int16_t type_of_kind[] = {kSpitFlight, kBubbleFlight, kLightning};
    for (int k = 0; k < 3; ++k)
        expected.push_back(type_of_kind[std::rand() % 3]);
    std::srand(31337);
    run_until_tick(17);
    std::vector<int16_t> fired;
    // The pool starts empty and spawning takes the first free slot, so slot order is firing order.
    // Dust is left out, as it is not a weapon.
    for (int k = 0; k < kShotPoolSlots; ++k)
        if (shots[k].owner == 1 && shots[k].type != kEffectDust && shots[k].type != 0)
            fired.push_back(shots[k].type);
    EXPECT_EQ(expected, fired);
}

TEST_F(AiTest, EnemiesWalkTowardsThePlayerThenMoveToItsRow) {
    frog_count = 4;
    // The three enemies at y 290 stand on the platform at 300, half a 20-high frog above it, while
    // the player is below at y 500.
    set_platforms({{0, 300, 2000}});
    Frog& left = put(1, 200, 290, kStateStanding, kKeypadRight, 0);
    Frog& right = put(2, 1900, 290, kStateStanding, kKeypadLeft, 0);
    Frog& above =
        put(3, 1000, 290, kStateStanding, kKeypadRight, 0);  // at the player's x, above it
    // The refill to 500 shows that the enemy had its turn.
    left.ammo = 3;
    frog_ai();
    EXPECT_EQ(500, left.ammo);
    EXPECT_EQ(kStateMoving, left.state);
    EXPECT_EQ(4, left.speed);
    EXPECT_EQ(kStateMoving, right.state);
    EXPECT_EQ(kKeypadLeft, right.dir);
    EXPECT_EQ(kStateDropping, above.state);  // drops through the platform towards the player

    // Running at speed 8 it is not walked; below the player it jumps.
    Frog& runner = put(1, 200, standing_y_for_test() + 0, kStateMoving, kKeypadRight, 8);
    frog_table[0].y = 300;
    frog_ai();
    EXPECT_EQ(8, runner.speed);
    EXPECT_EQ(kStateJumping, runner.state);
}

TEST_F(AiTest, HoppingEnemiesAreLeftAlone) {
    frog_count = 2;
    Frog& e = put(1, 200, 500, kStateHop, kKeypadUpRight, 4);
    // An enemy that gets its turn is refilled to 500, so the 3 left here shows that a hopping one
    // is skipped altogether, not just kept from walking.
    e.ammo = 3;
    frog_ai();
    EXPECT_EQ(3, e.ammo);
    EXPECT_EQ(kStateHop, e.state);
}

// Knocked frogs do not bounce, so the sound comes from the bump itself and not from a hop. One
// overlap gives one cue.
TEST_F(HitTest, BumpAsksForSampleSixteen) {
    put(1, 500, 300, kStateKnocked, kKeypadRight, 4);
    put(2, 505, 300, kStateKnocked, kKeypadLeft, 4);
    frog_collisions(cues);
    EXPECT_EQ(std::vector<FrameCue>{(FrameCue{FrameCue::Kind::sound, 16})}, cues.list());

    // A fresh list keeps the first bump's cue out of this check. Frog 2 is now 200 pixels from
    // frog 1, well clear of its box.
    FrameCues apart;
    put(2, 700, 300, kStateKnocked, kKeypadLeft, 4);  // apart: no bump, no sound
    frog_collisions(apart);
    EXPECT_TRUE(apart.list().empty());
}
