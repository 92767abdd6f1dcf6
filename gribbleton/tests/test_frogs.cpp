// Frogs: actions, physics (gravity, wrap, limits, animation, timers, deaths), placement, counting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/pictures.h"
#include "world_test_support.h"

namespace {

constexpr int16_t kFloorY = 1898;             // floor line of the default 1920-high map
constexpr int16_t kStandingY = kFloorY - 10;  // centre of a 20-high frog standing on the floor

class FrogTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Frog 0 stands out of the way on the floor; tests move frog 1 unless they say otherwise.
        put(0, 2000, kStandingY, kStateStanding, 6, 0);
    }

    // Type and direction of every live shot, in slot order.
    static std::vector<std::pair<int16_t, int16_t>> spawned() {
        std::vector<std::pair<int16_t, int16_t>> list;
        for (int k = 0; k < kShotPoolSlots; ++k)
            if (shots[k].type != 0)
                list.emplace_back(shots[k].type, shots[k].dir);
        return list;
    }
};

}  // namespace

TEST_F(FrogTest, FallsAtMostEightPixelsAndLandsOnThePlatformLine) {
    set_platforms({{1000, 500, 200}});
    Frog& f = put(1, 1100, 500 - 10 - 5, kStateStanding, 3, 0);
    frog_physics(cues);
    EXPECT_EQ(490, f.y);  // foot exactly on the line
    EXPECT_EQ(6, f.dir);  // landing straightens a down-right facing

    put(1, 1100, 500 - 10 - 12, kStateStanding, 6, 0);
    frog_physics(cues);
    EXPECT_EQ(486, f.y);
    frog_physics(cues);
    EXPECT_EQ(490, f.y);
}

TEST_F(FrogTest, JumpsHopsAndTheDeadFeelNoGravity) {
    for (int16_t state : {kStateJumping, kStateHop, kStateDead}) {
        Frog& f = put(1, 1100, 300, state, 5, 0);
        f.timer = 50;
        frog_physics(cues);
        EXPECT_EQ(300, f.y) << "state " << state;
    }
}

TEST_F(FrogTest, HorizontalWrapOfTheMap) {
    struct Case {
        int16_t x, dir;
        uint8_t speed;
        int16_t expected;
    } cases[] = {
        {2557, 6, 8, 0},                       // to 0, not to 5
        {3, 4, 8, 2559},                       // below 0: to the last column
        {3000, 6, 0, 0},                       // an unreduced placement sum
        {-5, 6, 0, 2559}, {2551, 6, 8, 2559},  // lands on the last column itself
    };
    for (const Case& c : cases) {
        Frog& f = put(1, c.x, kStandingY, kStateMoving, c.dir, c.speed);
        frog_physics(cues);
        EXPECT_EQ(c.expected, f.x) << "from x " << c.x;
    }
}

TEST_F(FrogTest, VerticalLimits) {
    Frog& f = put(1, 100, kFloorY + 40, kStateStanding, 6, 0);
    frog_physics(cues);
    EXPECT_EQ(kStandingY, f.y);  // foot put back on the floor line

    put(1, 100, 20, kStateDead, 6, 0);
    frog_physics(cues);
    EXPECT_EQ(28, f.y);

    put(1, 100, 36, kStateJumping, 8, 8);
    f.timer = 10;
    frog_physics(cues);
    EXPECT_EQ(28 + 16, f.y);  // moved up by 8 to 28, then pushed down by twice the speed
    put(1, 100, 38, kStateJumping, 8, 8);
    frog_physics(cues);
    EXPECT_EQ(30, f.y);  // above the ceiling line: left where it is
}

TEST_F(FrogTest, DeadFrogMovesDownOnlyWhenDead) {
    Frog& f = put(1, 100, 500, kStateDead, 3, 0);
    frog_physics(cues);
    EXPECT_EQ(504, f.y);
    EXPECT_EQ(100, f.x);  // speed 0: no sideways move
}

struct WalkCase {
    bool left;
    int16_t state, dir;
    uint8_t speed;
    int16_t ammo;
    // expected
    int16_t state_after, dir_after;
    uint8_t speed_after, delay_after;
    int16_t timer_after;
    int16_t dust_dir;  // 0: none
};

class WalkTest : public FrogTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, FollowsTheWalkingTable) {
    // Timers tell which states were entered through their sprite type.
    sprite_types[kStateMoving].time = 7;
    sprite_types[kStateTurning].time = 9;
    sprite_types[kStateStanding].time = 11;
    const WalkCase& c = GetParam();
    Frog& f = put(1, 500, kStandingY, c.state, c.dir, c.speed);
    f.ammo = c.ammo;
    f.delay = 5;
    f.timer = 40;
    if (c.left)
        frog_walk_left(1);
    else
        frog_walk_right(1);
    EXPECT_EQ(c.state_after, f.state);
    EXPECT_EQ(c.dir_after, f.dir);
    EXPECT_EQ(c.speed_after, f.speed);
    EXPECT_EQ(c.delay_after, f.delay);
    EXPECT_EQ(c.timer_after, f.timer);
    const auto dust = spawned();
    if (c.dust_dir == 0) {
        EXPECT_TRUE(dust.empty());
    } else {
        ASSERT_EQ(1u, dust.size());
        EXPECT_EQ(kEffectDust, dust[0].first);
        EXPECT_EQ(c.dust_dir, dust[0].second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walking, WalkTest,
    ::testing::Values(
        // left, state, dir, speed, ammo -> state, dir, speed, delay, timer, dust
        WalkCase{true, 0, 4, 4, 10, 0, 4, 8, 1, 7, 6},    // with the walk at 4: run
        WalkCase{true, 0, 4, 4, 9, 0, 4, 4, 5, 40, 0},    // ... without ammunition: nothing
        WalkCase{true, 5, 4, 0, 0, 0, 4, 4, 2, 7, 6},     // standing: walk
        WalkCase{true, 5, 6, 0, 0, 1, 4, 0, 0, 3, 0},     // against, standing: turn
        WalkCase{true, 0, 6, 4, 0, 5, 6, 0, 0, 11, 4},    // against at 4: stop
        WalkCase{true, 0, 6, 8, 0, 0, 6, 4, 2, 40, 4},    // against at 8: slow down, state kept
        WalkCase{true, 0, 4, 8, 0, 0, 4, 8, 5, 40, 0},    // with the walk at 8: nothing
        WalkCase{true, 6, 8, 0, 0, 0, 4, 4, 2, 7, 6},     // facing up: turned to the walk first
        WalkCase{true, 25, 4, 0, 0, 0, 4, 4, 2, 7, 6},    // a hop reacts to a walk left
        WalkCase{true, 2, 4, 8, 0, 0, 4, 8, 5, 40, 0},    // a jump becomes moving, nothing else
        WalkCase{true, 9, 4, 0, 0, 9, 4, 0, 5, 40, 0},    // knocked: no walking
        WalkCase{true, 22, 6, 8, 0, 22, 4, 0, 5, 40, 0},  // dead facing right: stops, turns
        WalkCase{true, 22, 4, 0, 0, 22, 4, 8, 5, 40, 0},  // dead facing left: speeds up
        WalkCase{true, 22, 9, 4, 0, 22, 4, 4, 5, 40, 0},  // dead facing elsewhere: speed kept
        WalkCase{false, 0, 6, 4, 10, 0, 6, 8, 1, 7, 4},
        WalkCase{false, 0, 6, 4, 9, 0, 6, 4, 5, 40, 0},
        WalkCase{false, 5, 6, 0, 0, 0, 6, 4, 2, 7, 4},
        WalkCase{false, 5, 4, 0, 0, 1, 6, 0, 0, 3, 0},
        WalkCase{false, 0, 4, 4, 0, 5, 4, 0, 0, 11, 0},    // stop without dust
        WalkCase{false, 0, 4, 8, 0, 0, 4, 4, 2, 7, 6},     // slow down through set_state
        WalkCase{false, 25, 6, 0, 0, 25, 6, 0, 5, 40, 0},  // a hop ignores a walk right
        WalkCase{false, 22, 4, 8, 0, 22, 6, 0, 5, 40, 0},
        WalkCase{false, 22, 6, 0, 0, 22, 6, 8, 5, 40, 0}));

TEST_F(FrogTest, TurnOnTheSpotEndsInStandingAtTheThirdStep) {
    Frog& f = put(1, 500, kStandingY, kStateStanding, 6, 0);
    frog_walk_left(1);
    EXPECT_EQ(kStateTurning, f.state);
    EXPECT_EQ(3, f.timer);
    EXPECT_EQ(4, f.dir);
    frog_physics(cues);
    frog_physics(cues);
    EXPECT_EQ(kStateTurning, f.state);
    frog_physics(cues);
    EXPECT_EQ(kStateStanding, f.state);
}

TEST_F(FrogTest, MoveUpJumpsOnlyFromGround) {
    set_platforms({{0, 500, 400}});
    Frog& f = put(1, 100, 490, kStateStanding, 6, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(9, f.dir);
    ASSERT_EQ(1u, spawned().size());
    EXPECT_EQ(4, spawned()[0].second);

    // Already jumping, or in the air: nothing.
    frog_move_up(1);
    EXPECT_EQ(1u, spawned().size());
    put(1, 100, 480, kStateStanding, 4, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateStanding, f.state);

    // The floor counts, and a direction other than left or right stays.
    put(1, 100, kStandingY, kStateMoving, 3, 4);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(3, f.dir);

    // The ground point of a frog beyond the map's right end is taken back onto the map.
    put(1, 2560 + 100, 490, kStateStanding, 4, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(7, f.dir);
}

TEST_F(FrogTest, MoveDownDropsThroughPlatformsOnly) {
    set_platforms({{0, 500, 400}});
    Frog& f = put(1, 100, 490, kStateStanding, 6, 0);
    frog_move_down(1);
    EXPECT_EQ(kStateDropping, f.state);
    EXPECT_EQ(491, f.y);
    EXPECT_EQ(6, f.dir);
    ASSERT_EQ(1u, spawned().size());
    EXPECT_EQ(4, spawned()[0].second);

    put(1, 100, kStandingY, kStateStanding, 6, 0);
    frog_move_down(1);
    EXPECT_EQ(kStateStanding, f.state);
    EXPECT_EQ(kStandingY, f.y);
}

TEST_F(FrogTest, DeadFrogsTurnUpOrDown) {
    struct Case {
        int16_t from, up, down;
    } cases[] = {{1, 7, 1}, {4, 7, 1}, {3, 9, 3}, {6, 9, 3}, {2, 8, 2},
                 {7, 7, 1}, {9, 9, 3}, {8, 8, 2}, {5, 5, 5}};
    for (const Case& c : cases) {
        Frog& f = put(1, 100, 300, kStateDead, c.from, 0);
        frog_move_up(1);
        EXPECT_EQ(c.up, f.dir) << "up from " << c.from;
        f.dir = c.from;
        frog_move_down(1);
        EXPECT_EQ(c.down, f.dir) << "down from " << c.from;
        EXPECT_EQ(300, f.y);
    }
    EXPECT_TRUE(spawned().empty());
}

TEST_F(FrogTest, DownStopsEveryLivingFrog) {
    for (int16_t state : {kStateMoving, kStateKnocked, kStateHop, kStateHitByLightning}) {
        Frog& f = put(1, 100, 300, state, 6, 8);
        f.delay = 3;
        frog_down(1);
        EXPECT_EQ(kStateStanding, f.state);
        EXPECT_EQ(0, f.speed);
        EXPECT_EQ(0, f.delay);
    }
    Frog& dead = put(1, 100, 300, kStateDead, 6, 8);
    frog_down(1);
    EXPECT_EQ(kStateDead, dead.state);
    EXPECT_EQ(8, dead.speed);
}

TEST_F(FrogTest, HopAndFacingUp) {
    Frog& f = put(1, 100, 300, kStateStanding, 6, 0);
    frog_hop(1);
    EXPECT_EQ(kStateHop, f.state);
    EXPECT_EQ(9, f.dir);
    put(1, 100, 300, kStateMoving, 8, 0);
    frog_hop(1);
    EXPECT_EQ(kStateMoving, f.state);
    put(1, 100, 300, kStateKnocked, 4, 0);
    frog_hop(1);
    EXPECT_EQ(kStateKnocked, f.state);
    EXPECT_EQ(1u, spawned().size());

    f.dir = 9;
    frog_face_up_left(1);
    EXPECT_EQ(7, f.dir);
    frog_face_up_left(1);
    EXPECT_EQ(7, f.dir);
    frog_face_up_right(1);
    EXPECT_EQ(9, f.dir);
    f.dir = 6;
    frog_face_up_right(1);
    EXPECT_EQ(6, f.dir);
}

TEST_F(FrogTest, FiringByKindAndFacing) {
    struct Case {
        int16_t dir, kind;
        int16_t type, shot_dir, x, ammo;
    } cases[] = {
        {3, 0, kSpitFlight, 6, 500 + 12, 100},
        {7, 1, kBubbleFlight, 4, 500 - 12, 100},
        {6, 2, kLightning, 6, 500 + 22, 84},
        {1, 2, kLightning, 4, 500 - 22, 84},
    };
    for (const Case& c : cases) {
        shot_pool_alloc();
        Frog& f = put(1, 500, 300, kStateMoving, c.dir, 4);
        f.ammo = 100;
        frog_fire(1, c.kind);
        ASSERT_EQ(1, live_shots()) << "dir " << c.dir << " kind " << c.kind;
        EXPECT_EQ(c.type, shots[0].type);
        EXPECT_EQ(c.shot_dir, shots[0].dir);
        EXPECT_EQ(c.x, shots[0].x);
        EXPECT_EQ(300, shots[0].y);
        EXPECT_EQ(1, shots[0].owner);
        EXPECT_EQ(c.ammo, f.ammo);
    }
}

TEST_F(FrogTest, FiringThatDoesNothing) {
    Frog& f = put(1, 500, 300, kStateStanding, 8, 0);  // facing up
    f.ammo = 100;
    frog_fire(1, 2);
    put(1, 500, 300, kStateKnocked, 6, 0);
    frog_fire(1, 2);
    put(1, 500, 300, kStateStanding, 6, 0);
    frog_fire(1, 3);
    frog_fire(1, -1);
    EXPECT_EQ(0, live_shots());
    EXPECT_EQ(100, f.ammo);

    // A full pool: kind 2 still costs its ammunition, which may go below 0.
    for (int k = 0; k < kShotPoolSlots; ++k)
        shots[k].type = kEffectDust;
    f.ammo = 10;
    frog_fire(1, 2);
    EXPECT_EQ(-6, f.ammo);
    EXPECT_EQ(kEffectDust, shots[0].type);
}

TEST_F(FrogTest, AnimationFrameLastsDelayPlusTwoSteps) {
    sprite_types[kStateHop].frame_count = 3;
    Frog& f = put(1, 500, 300, kStateHop, 5, 0);
    f.timer = 100;
    f.delay = 2;
    std::vector<int> frames;
    for (int k = 0; k < 13; ++k) {
        frog_physics(cues);
        frames.push_back(f.frame);
    }
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0}), frames);

    f.delay = 0;
    f.frame = 1;
    for (int k = 0; k < 5; ++k)
        frog_physics(cues);
    EXPECT_EQ(1, f.frame);

    f.frame = 7;  // beyond the state's frames, e.g. left from a state written directly
    frog_physics(cues);
    EXPECT_EQ(0, f.frame);
}

TEST_F(FrogTest, RunningCostsAmmunition) {
    Frog& f = put(1, 500, kStandingY, kStateMoving, 6, 8);
    f.ammo = 10;
    frog_physics(cues);
    EXPECT_EQ(6, f.ammo);
    frog_physics(cues);
    EXPECT_EQ(6, f.ammo);
}

struct ExpiryCase {
    int16_t state;
    uint8_t speed;
    int16_t dir;
    int16_t state_after, dir_after;
};

class ExpiryTest : public FrogTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(ExpiryTest, StateWhenTheTimerRunsOut) {
    const ExpiryCase& c = GetParam();
    Frog& f = put(1, 500, kStandingY, c.state, c.dir, c.speed);
    f.timer = 1;
    frog_physics(cues);
    EXPECT_EQ(c.state_after, f.state);
    EXPECT_EQ(c.dir_after, f.dir);
    const bool knocked = c.state == kStateKnocked;
    ASSERT_EQ(knocked ? 1 : 0, live_shots());
    if (knocked) {
        EXPECT_EQ(kEffectKnockEnd, shots[0].type);
        EXPECT_EQ(5, shots[0].dir);
        EXPECT_EQ(1, shots[0].owner);
    }
}

INSTANTIATE_TEST_SUITE_P(Timers, ExpiryTest,
                         ::testing::Values(ExpiryCase{kStateTurning, 0, 4, kStateStanding, 4},
                                           ExpiryCase{kStateJumping, 4, 9, kStateMoving, 6},
                                           ExpiryCase{kStateJumping, 0, 7, kStateStanding, 4},
                                           ExpiryCase{kStateHitBySpit, 0, 3, kStateStanding, 6},
                                           ExpiryCase{kStateDropping, 4, 6, kStateMoving, 6},
                                           ExpiryCase{kStateHop, 8, 1, kStateMoving, 4},
                                           ExpiryCase{kStateKnocked, 4, 6, kStateMoving, 6},
                                           ExpiryCase{kStateKnocked, 0, 4, kStateStanding, 4},
                                           ExpiryCase{kStateHitByLightning, 0, 6, kStateStanding,
                                                      6},
                                           ExpiryCase{kStateReset, 0, 9, kStateReset, 6}));

// Dying needs no screen: the player frog's death only asks the frame for a black screen.
using DyingFrogTest = FrogTest;

TEST_F(DyingFrogTest, EnergyEighteenDiesIntoTwelveFragments) {
    Frog& f = put(1, 500, 300, kStateStanding, 9, 4);
    f.energy = 18;
    f.frogs_used = 1;
    frog_physics(cues);
    EXPECT_EQ(kStateDead, f.state);
    EXPECT_EQ(2, f.frogs_used);
    EXPECT_EQ(0, f.speed);
    EXPECT_EQ(6, f.dir);
    const std::vector<std::pair<int16_t, int16_t>> expected = {{13, 5}, {14, 6}, {15, 4}, {18, 7},
                                                               {19, 3}, {14, 9}, {15, 8}, {18, 3},
                                                               {19, 1}, {19, 4}, {19, 9}, {19, 7}};
    EXPECT_EQ(expected, spawned());
    EXPECT_EQ(1, shots[0].owner);
    // An enemy's death leaves the panel and the screen alone.
    EXPECT_EQ(1, panel_visible);
    EXPECT_TRUE(cues.list().empty());

    // Dead frogs do not die again.
    frog_physics(cues);
    EXPECT_EQ(2, f.frogs_used);
    EXPECT_EQ(12, live_shots());
}

TEST_F(DyingFrogTest, EnergyNineteenLives) {
    Frog& f = put(1, 500, 300, kStateStanding, 6, 0);
    f.energy = 19;
    frog_physics(cues);
    EXPECT_EQ(kStateStanding, f.state);
    EXPECT_EQ(0, live_shots());
}

TEST_F(DyingFrogTest, PlayerDeathHidesThePanelAndAsksForABlackScreen) {
    Frog& f = put(0, 500, 300, kStateStanding, 6, 0);
    f.energy = -390;
    frog_physics(cues);
    EXPECT_EQ(kStateDead, f.state);
    EXPECT_EQ(0, panel_visible);
    EXPECT_EQ(std::vector<FrameCue>{(FrameCue{FrameCue::Kind::paint, 0})}, cues.list());
}

TEST_F(FrogTest, CountAliveNamesTheOnlySurvivor) {
    struct Case {
        std::vector<int16_t> states;
        int16_t expected;
    } cases[] = {
        {{kStateDead, kStateStanding, kStateDead}, 1},
        {{kStateStanding, kStateMoving, kStateDead}, -1},
        {{kStateDead, kStateDead, kStateDead}, -1},
        {{kStateHop, kStateDead}, 0},
    };
    for (const Case& c : cases) {
        frog_count = static_cast<int16_t>(c.states.size());
        for (size_t k = 0; k < c.states.size(); ++k)
            frog_table[k].state = c.states[k];
        frog_table[c.states.size()].state = kStateStanding;  // not in play
        frog_count_alive();
        EXPECT_EQ(c.expected, survivor);
    }
}

// The placement draws from rand() without seeding; with a known sequence the running sums show.
TEST_F(FrogTest, ScatterPlacesAtRunningSumsOfRandomDraws) {
    frog_table[17].x = 77;
    frog_table[0].team = kTeamPlayer;
    std::srand(4242);
    std::vector<int32_t> xs, ys;
    int32_t sx = 0, sy = 0;
    for (int i = 0; i < 17; ++i) {
        sx += std::rand() % 2560;
        sy += std::rand() % 1920;
        xs.push_back(sx);
        ys.push_back(sy);
    }
    std::srand(4242);
    frog_scatter_all();
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(static_cast<int16_t>(xs[i]), frog_table[i].x) << "frog " << i;
        EXPECT_EQ(static_cast<int16_t>(ys[i]), frog_table[i].y) << "frog " << i;
        EXPECT_EQ(kStateReset, frog_table[i].state);
        EXPECT_EQ(i == 0 ? kTeamPlayer : kTeamEnemy, frog_table[i].team);
    }
    EXPECT_EQ(77, frog_table[17].x);

    // Enemies only: frog 0 stays, and the sums start again with frog 1.
    frog_table[0].x = 5;
    frog_table[0].state = kStateMoving;
    std::srand(4242);
    enemies_scatter();
    EXPECT_EQ(5, frog_table[0].x);
    EXPECT_EQ(kStateMoving, frog_table[0].state);
    EXPECT_EQ(static_cast<int16_t>(xs[0]), frog_table[1].x);
    EXPECT_EQ(static_cast<int16_t>(ys[0]), frog_table[1].y);
}

TEST_F(FrogTest, ResetKeepsTeamAndFrogsUsed) {
    Frog& f = frog_table[3];
    f.team = kTeamEnemy;
    f.frogs_used = 4;
    f.energy = 3;
    f.state = kStateDead;
    frog_reset(3);
    EXPECT_EQ(kTeamEnemy, f.team);
    EXPECT_EQ(4, f.frogs_used);
    EXPECT_EQ(5998, f.energy);
    EXPECT_EQ(kStateReset, f.state);
    EXPECT_EQ(3, f.dir);
    frog_reset(0);
    EXPECT_EQ(11996, frog_table[0].energy);
    frog_init(3);
    EXPECT_EQ(kTeamPlayer, f.team);
    EXPECT_EQ(1, f.frogs_used);
}

TEST_F(FrogTest, SetStateTakesTheTypesTimings) {
    sprite_types[kStateKnocked].tick = 3;
    sprite_types[kStateKnocked].delay = 258;  // kept in 8 bits
    sprite_types[kStateKnocked].time = 12;
    Frog& f = put(1, 0, 0, kStateMoving, 6, 4);
    f.frame = 2;
    frog_set_state(1, kStateKnocked);
    EXPECT_EQ(kStateKnocked, f.state);
    EXPECT_EQ(3, f.tick);
    EXPECT_EQ(2, f.delay);
    EXPECT_EQ(12, f.timer);
    EXPECT_EQ(0, f.frame);
}
