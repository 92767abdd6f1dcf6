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
        put(0, 2000, kStandingY, kStateStanding, kKeypadRight, 0);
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
    Frog& f = put(1, 1100, 500 - 10 - 5, kStateStanding, kKeypadDownRight, 0);
    frog_physics(cues);
    EXPECT_EQ(490, f.y);             // foot exactly on the line
    EXPECT_EQ(kKeypadRight, f.dir);  // landing straightens a down-right facing

    put(1, 1100, 500 - 10 - 12, kStateStanding, kKeypadRight, 0);
    frog_physics(cues);
    EXPECT_EQ(486, f.y);
    frog_physics(cues);
    EXPECT_EQ(490, f.y);
}

TEST_F(FrogTest, JumpsHopsAndTheDeadFeelNoGravity) {
    for (int16_t state : {kStateJumping, kStateHop, kStateDead}) {
        Frog& f = put(1, 1100, 300, state, kKeypadCentre, 0);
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
        {2557, kKeypadRight, 8, 0},  // to 0, not to 5
        {3, kKeypadLeft, 8, 2559},   // below 0: to the last column
        {3000, kKeypadRight, 0, 0},  // an unreduced placement sum
        {-5, kKeypadRight, 0, 2559},
        {2551, kKeypadRight, 8, 2559},  // lands on the last column itself
    };
    for (const Case& c : cases) {
        Frog& f = put(1, c.x, kStandingY, kStateMoving, c.dir, c.speed);
        frog_physics(cues);
        EXPECT_EQ(c.expected, f.x) << "from x " << c.x;
    }
}

TEST_F(FrogTest, VerticalLimits) {
    Frog& f = put(1, 100, kFloorY + 40, kStateStanding, kKeypadRight, 0);
    frog_physics(cues);
    EXPECT_EQ(kStandingY, f.y);  // foot put back on the floor line

    put(1, 100, 20, kStateDead, kKeypadRight, 0);
    frog_physics(cues);
    EXPECT_EQ(28, f.y);

    put(1, 100, 36, kStateJumping, kKeypadUp, 8);
    f.timer = 10;
    frog_physics(cues);
    EXPECT_EQ(28 + 16, f.y);  // moved up by 8 to 28, then pushed down by twice the speed
    put(1, 100, 38, kStateJumping, kKeypadUp, 8);
    frog_physics(cues);
    EXPECT_EQ(30, f.y);  // above the ceiling line: left where it is
}

TEST_F(FrogTest, DeadFrogMovesDownOnlyWhenDead) {
    Frog& f = put(1, 100, 500, kStateDead, kKeypadDownRight, 0);
    frog_physics(cues);
    EXPECT_EQ(504, f.y);
    EXPECT_EQ(100, f.x);  // speed 0: no sideways move
}

namespace {

struct WalkCase {
    bool left;
    int16_t state, dir;
    uint8_t speed;
    int16_t ammo;
    // expected
    int16_t state_after, dir_after;
    uint8_t speed_after, delay_after;
    int16_t timer_after;
    int16_t dust_dir;  // kNoDust: none
};
constexpr int16_t kNoDust = 0;

class WalkTest : public FrogTest, public ::testing::WithParamInterface<WalkCase> {};

// A case by its starting point, e.g. "Left_Standing_FacingRight_Speed0_Ammo0". GoogleTest prints
// a case with PrintTo, and CTest's discovery names each case by what is printed (so the names do
// not show the struct's bytes, padding included).
std::string walk_case_text(const WalkCase& c) {
    return std::string(c.left ? "Left" : "Right") + "_" + state_name(c.state) + "_Facing" +
           direction_name(c.dir) + "_Speed" + std::to_string(c.speed) + "_Ammo" +
           std::to_string(c.ammo);
}
void PrintTo(const WalkCase& c, std::ostream* out) {
    *out << walk_case_text(c);
}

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
    if (c.dust_dir == kNoDust) {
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
        // with the walk at 4: run
        WalkCase{true, kStateMoving, kKeypadLeft, 4, 10, kStateMoving, kKeypadLeft, 8, 1, 7,
                 kKeypadRight},
        // ... without ammunition: nothing
        WalkCase{true, kStateMoving, kKeypadLeft, 4, 9, kStateMoving, kKeypadLeft, 4, 5, 40,
                 kNoDust},
        // standing: walk
        WalkCase{true, kStateStanding, kKeypadLeft, 0, 0, kStateMoving, kKeypadLeft, 4, 2, 7,
                 kKeypadRight},
        // against, standing: turn
        WalkCase{true, kStateStanding, kKeypadRight, 0, 0, kStateTurning, kKeypadLeft, 0, 0, 3,
                 kNoDust},
        // against at 4: stop
        WalkCase{true, kStateMoving, kKeypadRight, 4, 0, kStateStanding, kKeypadRight, 0, 0, 11,
                 kKeypadLeft},
        // against at 8: slow down, state kept
        WalkCase{true, kStateMoving, kKeypadRight, 8, 0, kStateMoving, kKeypadRight, 4, 2, 40,
                 kKeypadLeft},
        // with the walk at 8: nothing
        WalkCase{true, kStateMoving, kKeypadLeft, 8, 0, kStateMoving, kKeypadLeft, 8, 5, 40,
                 kNoDust},
        // facing up: turned to the walk first
        WalkCase{true, kStateReset, kKeypadUp, 0, 0, kStateMoving, kKeypadLeft, 4, 2, 7,
                 kKeypadRight},
        // a hop reacts to a walk left
        WalkCase{true, kStateHop, kKeypadLeft, 0, 0, kStateMoving, kKeypadLeft, 4, 2, 7,
                 kKeypadRight},
        // a jump becomes moving, nothing else
        WalkCase{true, kStateJumping, kKeypadLeft, 8, 0, kStateMoving, kKeypadLeft, 8, 5, 40,
                 kNoDust},
        // knocked: no walking
        WalkCase{true, kStateKnocked, kKeypadLeft, 0, 0, kStateKnocked, kKeypadLeft, 0, 5, 40,
                 kNoDust},
        // dead facing right: stops, turns
        WalkCase{true, kStateDead, kKeypadRight, 8, 0, kStateDead, kKeypadLeft, 0, 5, 40, kNoDust},
        // dead facing left: speeds up
        WalkCase{true, kStateDead, kKeypadLeft, 0, 0, kStateDead, kKeypadLeft, 8, 5, 40, kNoDust},
        // dead facing elsewhere: speed kept
        WalkCase{true, kStateDead, kKeypadUpRight, 4, 0, kStateDead, kKeypadLeft, 4, 5, 40,
                 kNoDust},
        WalkCase{false, kStateMoving, kKeypadRight, 4, 10, kStateMoving, kKeypadRight, 8, 1, 7,
                 kKeypadLeft},
        WalkCase{false, kStateMoving, kKeypadRight, 4, 9, kStateMoving, kKeypadRight, 4, 5, 40,
                 kNoDust},
        WalkCase{false, kStateStanding, kKeypadRight, 0, 0, kStateMoving, kKeypadRight, 4, 2, 7,
                 kKeypadLeft},
        WalkCase{false, kStateStanding, kKeypadLeft, 0, 0, kStateTurning, kKeypadRight, 0, 0, 3,
                 kNoDust},
        // stop without dust
        WalkCase{false, kStateMoving, kKeypadLeft, 4, 0, kStateStanding, kKeypadLeft, 0, 0, 11,
                 kNoDust},
        // slow down through set_state
        WalkCase{false, kStateMoving, kKeypadLeft, 8, 0, kStateMoving, kKeypadLeft, 4, 2, 7,
                 kKeypadRight},
        // a hop ignores a walk right
        WalkCase{false, kStateHop, kKeypadRight, 0, 0, kStateHop, kKeypadRight, 0, 5, 40, kNoDust},
        WalkCase{false, kStateDead, kKeypadLeft, 8, 0, kStateDead, kKeypadRight, 0, 5, 40, kNoDust},
        WalkCase{false, kStateDead, kKeypadRight, 0, 0, kStateDead, kKeypadRight, 8, 5, 40,
                 kNoDust}));

}  // namespace

TEST_F(FrogTest, TurnOnTheSpotEndsInStandingAtTheThirdStep) {
    Frog& f = put(1, 500, kStandingY, kStateStanding, kKeypadRight, 0);
    frog_walk_left(1);
    EXPECT_EQ(kStateTurning, f.state);
    EXPECT_EQ(3, f.timer);
    EXPECT_EQ(kKeypadLeft, f.dir);
    frog_physics(cues);
    frog_physics(cues);
    EXPECT_EQ(kStateTurning, f.state);
    frog_physics(cues);
    EXPECT_EQ(kStateStanding, f.state);
}

TEST_F(FrogTest, MoveUpJumpsOnlyFromGround) {
    set_platforms({{0, 500, 400}});
    Frog& f = put(1, 100, 490, kStateStanding, kKeypadRight, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(kKeypadUpRight, f.dir);
    ASSERT_EQ(1u, spawned().size());
    EXPECT_EQ(kKeypadLeft, spawned()[0].second);

    // Already jumping, or in the air: nothing.
    frog_move_up(1);
    EXPECT_EQ(1u, spawned().size());
    put(1, 100, 480, kStateStanding, kKeypadLeft, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateStanding, f.state);

    // The floor counts, and a direction other than left or right stays.
    put(1, 100, kStandingY, kStateMoving, kKeypadDownRight, 4);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(kKeypadDownRight, f.dir);

    // The ground point of a frog beyond the map's right end is taken back onto the map.
    put(1, 2560 + 100, 490, kStateStanding, kKeypadLeft, 0);
    frog_move_up(1);
    EXPECT_EQ(kStateJumping, f.state);
    EXPECT_EQ(kKeypadUpLeft, f.dir);
}

TEST_F(FrogTest, MoveDownDropsThroughPlatformsOnly) {
    set_platforms({{0, 500, 400}});
    Frog& f = put(1, 100, 490, kStateStanding, kKeypadRight, 0);
    frog_move_down(1);
    EXPECT_EQ(kStateDropping, f.state);
    EXPECT_EQ(491, f.y);
    EXPECT_EQ(kKeypadRight, f.dir);
    ASSERT_EQ(1u, spawned().size());
    EXPECT_EQ(kKeypadLeft, spawned()[0].second);

    put(1, 100, kStandingY, kStateStanding, kKeypadRight, 0);
    frog_move_down(1);
    EXPECT_EQ(kStateStanding, f.state);
    EXPECT_EQ(kStandingY, f.y);
}

TEST_F(FrogTest, DeadFrogsTurnUpOrDown) {
    struct Case {
        int16_t from, up, down;
    } cases[] = {
        {kKeypadDownLeft, kKeypadUpLeft, kKeypadDownLeft},
        {kKeypadLeft, kKeypadUpLeft, kKeypadDownLeft},
        {kKeypadDownRight, kKeypadUpRight, kKeypadDownRight},
        {kKeypadRight, kKeypadUpRight, kKeypadDownRight},
        {kKeypadDown, kKeypadUp, kKeypadDown},
        {kKeypadUpLeft, kKeypadUpLeft, kKeypadDownLeft},
        {kKeypadUpRight, kKeypadUpRight, kKeypadDownRight},
        {kKeypadUp, kKeypadUp, kKeypadDown},
        {kKeypadCentre, kKeypadCentre, kKeypadCentre},
    };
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
        Frog& f = put(1, 100, 300, state, kKeypadRight, 8);
        f.delay = 3;
        frog_down(1);
        EXPECT_EQ(kStateStanding, f.state);
        EXPECT_EQ(0, f.speed);
        EXPECT_EQ(0, f.delay);
    }
    Frog& dead = put(1, 100, 300, kStateDead, kKeypadRight, 8);
    frog_down(1);
    EXPECT_EQ(kStateDead, dead.state);
    EXPECT_EQ(8, dead.speed);
}

TEST_F(FrogTest, HopAndFacingUp) {
    Frog& f = put(1, 100, 300, kStateStanding, kKeypadRight, 0);
    frog_hop(1);
    EXPECT_EQ(kStateHop, f.state);
    EXPECT_EQ(kKeypadUpRight, f.dir);
    put(1, 100, 300, kStateMoving, kKeypadUp, 0);
    frog_hop(1);
    EXPECT_EQ(kStateMoving, f.state);
    put(1, 100, 300, kStateKnocked, kKeypadLeft, 0);
    frog_hop(1);
    EXPECT_EQ(kStateKnocked, f.state);
    EXPECT_EQ(1u, spawned().size());

    f.dir = kKeypadUpRight;
    frog_face_up_left(1);
    EXPECT_EQ(kKeypadUpLeft, f.dir);
    frog_face_up_left(1);
    EXPECT_EQ(kKeypadUpLeft, f.dir);
    frog_face_up_right(1);
    EXPECT_EQ(kKeypadUpRight, f.dir);
    f.dir = kKeypadRight;
    frog_face_up_right(1);
    EXPECT_EQ(kKeypadRight, f.dir);
}

TEST_F(FrogTest, FiringByKindAndFacing) {
    struct Case {
        int16_t dir, kind;
        int16_t type, shot_dir, x, ammo;
    } cases[] = {
        {kKeypadDownRight, kWeaponSpit, kSpitFlight, kKeypadRight, 500 + 12, 100},
        {kKeypadUpLeft, kWeaponBubble, kBubbleFlight, kKeypadLeft, 500 - 12, 100},
        {kKeypadRight, kWeaponLightning, kLightning, kKeypadRight, 500 + 22, 84},
        {kKeypadDownLeft, kWeaponLightning, kLightning, kKeypadLeft, 500 - 22, 84},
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
    Frog& f = put(1, 500, 300, kStateStanding, kKeypadUp, 0);  // facing up
    f.ammo = 100;
    frog_fire(1, 2);
    put(1, 500, 300, kStateKnocked, kKeypadRight, 0);
    frog_fire(1, 2);
    put(1, 500, 300, kStateStanding, kKeypadRight, 0);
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
    // The signed 16-bit count wraps past its lowest value to a large positive one.
    f.ammo = -32760;
    frog_fire(1, 2);
    EXPECT_EQ(32760, f.ammo);
}

TEST_F(FrogTest, AnimationFrameLastsDelayPlusTwoSteps) {
    sprite_types[kStateHop].frame_count = 3;
    Frog& f = put(1, 500, 300, kStateHop, kKeypadCentre, 0);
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
    Frog& f = put(1, 500, kStandingY, kStateMoving, kKeypadRight, 8);
    f.ammo = 10;
    frog_physics(cues);
    EXPECT_EQ(6, f.ammo);
    frog_physics(cues);
    EXPECT_EQ(6, f.ammo);
}

namespace {

struct ExpiryCase {
    int16_t state;
    uint8_t speed;
    int16_t dir;
    int16_t state_after, dir_after;
};

class ExpiryTest : public FrogTest, public ::testing::WithParamInterface<ExpiryCase> {};

// A case by its starting point, e.g. "Jumping_Speed4_FacingUpRight", printed as the walking cases.
std::string expiry_case_text(const ExpiryCase& c) {
    return state_name(c.state) + "_Speed" + std::to_string(c.speed) + "_Facing" +
           direction_name(c.dir);
}
void PrintTo(const ExpiryCase& c, std::ostream* out) {
    *out << expiry_case_text(c);
}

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
        EXPECT_EQ(kKeypadCentre, shots[0].dir);
        EXPECT_EQ(1, shots[0].owner);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timers, ExpiryTest,
    ::testing::Values(
        ExpiryCase{kStateTurning, 0, kKeypadLeft, kStateStanding, kKeypadLeft},
        ExpiryCase{kStateJumping, 4, kKeypadUpRight, kStateMoving, kKeypadRight},
        ExpiryCase{kStateJumping, 0, kKeypadUpLeft, kStateStanding, kKeypadLeft},
        ExpiryCase{kStateHitBySpit, 0, kKeypadDownRight, kStateStanding, kKeypadRight},
        ExpiryCase{kStateDropping, 4, kKeypadRight, kStateMoving, kKeypadRight},
        ExpiryCase{kStateHop, 8, kKeypadDownLeft, kStateMoving, kKeypadLeft},
        ExpiryCase{kStateKnocked, 4, kKeypadRight, kStateMoving, kKeypadRight},
        ExpiryCase{kStateKnocked, 0, kKeypadLeft, kStateStanding, kKeypadLeft},
        ExpiryCase{kStateHitByLightning, 0, kKeypadRight, kStateStanding, kKeypadRight},
        ExpiryCase{kStateReset, 0, kKeypadUpRight, kStateReset, kKeypadRight}));

}  // namespace

// Dying needs no screen: the player frog's death only asks the frame for a black screen.
using DyingFrogTest = FrogTest;

TEST_F(DyingFrogTest, EnergyEighteenDiesIntoTwelveFragments) {
    Frog& f = put(1, 500, 300, kStateStanding, kKeypadUpRight, 4);
    f.energy = 18;
    f.frogs_used = 1;
    frog_physics(cues);
    EXPECT_EQ(kStateDead, f.state);
    EXPECT_EQ(2, f.frogs_used);
    EXPECT_EQ(0, f.speed);
    EXPECT_EQ(kKeypadRight, f.dir);
    const std::vector<std::pair<int16_t, int16_t>> expected = {
        {kFragmentEye, kKeypadCentre},     {kFragmentLeg, kKeypadRight},
        {kFragmentChunk, kKeypadLeft},     {kFragmentBelly, kKeypadUpLeft},
        {kFragmentDrop, kKeypadDownRight}, {kFragmentLeg, kKeypadUpRight},
        {kFragmentChunk, kKeypadUp},       {kFragmentBelly, kKeypadDownRight},
        {kFragmentDrop, kKeypadDownLeft},  {kFragmentDrop, kKeypadLeft},
        {kFragmentDrop, kKeypadUpRight},   {kFragmentDrop, kKeypadUpLeft}};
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
    Frog& f = put(1, 500, 300, kStateStanding, kKeypadRight, 0);
    f.energy = 19;
    frog_physics(cues);
    EXPECT_EQ(kStateStanding, f.state);
    EXPECT_EQ(0, live_shots());
}

TEST_F(DyingFrogTest, PlayerDeathHidesThePanelAndAsksForABlackScreen) {
    Frog& f = put(0, 500, 300, kStateStanding, kKeypadRight, 0);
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
    EXPECT_EQ(kKeypadDownRight, f.dir);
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
    Frog& f = put(1, 0, 0, kStateMoving, kKeypadRight, 4);
    f.frame = 2;
    frog_set_state(1, kStateKnocked);
    EXPECT_EQ(kStateKnocked, f.state);
    EXPECT_EQ(3, f.tick);
    EXPECT_EQ(2, f.delay);
    EXPECT_EQ(12, f.timer);
    EXPECT_EQ(0, f.frame);
}
