// Saves, kills, island turns and the restart of the world.
#include <gtest/gtest.h>

#include "collisions.h"
#include "game_state.h"
#include "respawn.h"
#include "sound_bank.h"
#include "world.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

// Starts each test with the player at (600, 500) on a still sea without islands; a test then moves
// only what it examines. gtest builds a new fixture object per test, so `sounds` holds no cues
// from an earlier one.
class Collisions : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        make_still_sea(10);
        make_fish(4, 600, 500);
        make_predators(2, 100, 100);
        make_islands({});
        // The other fish far away unless a test moves them.
        for (int j = 1; j < 4; ++j) {
            // That is 400 pixels from the player on both axes, well past the 48-pixel reach, so a
            // parked fish cannot add a save or a cue.
            fish_table[j].x = 1000;
            fish_table[j].y = 900;
        }
    }
    SoundCues sounds;
};

TEST_F(Collisions, AFreeFishIsSavedStrictlyWithin48PixelsOnBothAxes) {
    struct Case {
        int16_t dx, dy;
        bool saved;
    };
    const Case cases[] = {{47, 47, true},  {-47, 0, true},   {48, 0, false},
                          {0, -48, false}, {47, -48, false}, {-47, -47, true}};
    // One fish serves all the cases, so its state, the counters and the cues are put back first: a
    // fish saved by the case before would no longer be free, and a leftover cue would break the
    // count of one.
    for (const Case& c : cases) {
        Fish& fish = fish_table[1];
        fish.state = kFree;
        fish.x = static_cast<int16_t>(600 + c.dx);
        fish.y = static_cast<int16_t>(500 + c.dy);
        saves = score = 0;
        sounds.clear();
        check_collisions(sounds);
        EXPECT_EQ(c.saved ? 1 : 0, fish.state) << c.dx << "," << c.dy;
        EXPECT_EQ(c.saved ? 1 : 0, saves);
        EXPECT_EQ(c.saved ? 1 : 0, score);
        if (c.saved) {
            ASSERT_EQ(1u, sounds.cues().size());
            EXPECT_EQ((SoundCue{SoundAction::start, kSlotSaved, 0}), sounds.cues()[0]);
        }
    }
}

// Puts predator 0 (40 x 24, box 4, 4, 32 x 16 from its top left) with its centre at (x, y).
void place_predator(int16_t x, int16_t y, int16_t direction) {
    active_predators = 1;
    predator_table[0].x = x;
    predator_table[0].y = y;
    predator_table[0].direction = direction;
}

// Both fish lie in the predator's box, so only their states separate them. The player is far away;
// within 48 pixels it could save the free fish in the same check.
TEST_F(Collisions, APredatorEatsSavedFishButNeverFreeOnes) {
    place_predator(300, 300, 6);  // box x 284-316, y 292-308
    fish_table[1].x = 300;
    fish_table[1].y = 300;
    fish_table[1].state = 5;
    fish_table[2].x = 301;
    fish_table[2].y = 301;
    saves = 3;
    check_collisions(sounds);
    EXPECT_EQ(kEaten, fish_table[1].state);
    EXPECT_EQ(kFree, fish_table[2].state);
    EXPECT_EQ(2, saves);
    EXPECT_EQ(1, kills);
    ASSERT_EQ(1u, sounds.cues().size());
    EXPECT_EQ((SoundCue{SoundAction::start, kSlotClick, 0}), sounds.cues()[0]);
}

TEST_F(Collisions, ThePredatorBoxGrowsBy3AgainstThePlayer) {
    struct Case {
        int16_t player_x;
        bool eaten;
    };
    // Predator box x 284-316; with the margin 281-319, strictly inside.
    const Case cases[] = {{282, true}, {281, false}, {318, true}, {319, false}};
    for (const Case& c : cases) {
        place_predator(300, 300, 6);
        Fish& p = player();
        p.x = c.player_x;
        p.y = 300;
        p.state = kAlive;
        kills = 0;
        check_collisions(sounds);
        EXPECT_EQ(c.eaten ? kEaten : kAlive, p.state) << c.player_x;
        EXPECT_EQ(c.eaten ? 1 : 0, kills);
    }
}

// Both predators sit on the player. The death costs a single save, 4 to 3, yet each predator adds
// its own kill, so the second still counts against a player already caught.
TEST_F(Collisions, ThePlayersDeathTakesASaveAndTwoCatchersAddTwoKills) {
    active_predators = 2;
    for (int k = 0; k < 2; ++k) {
        predator_table[k].x = 600;
        predator_table[k].y = 500;
    }
    saves = 4;
    check_collisions(sounds);
    EXPECT_EQ(kEaten, player().state);
    EXPECT_EQ(2, kills);
    EXPECT_EQ(3, saves);
}

TEST_F(Collisions, ABoxReachingPastTheWorldCatchesNothing) {
    // Box x 4-36 with the margin 1-39: inside; box x 2 - 3 < 0 outside.
    place_predator(20, 300, 6);
    player().x = 20;
    player().y = 300;
    check_collisions(sounds);
    EXPECT_EQ(kEaten, player().state);
    // Alive again for the second half: at 18 the sprite starts at -2 and its box at 2, so the
    // margin reaches -1 and there is no catch, though the player is at the predator's centre.
    player().state = kAlive;
    place_predator(18, 300, 6);
    player().x = 18;
    check_collisions(sounds);
    EXPECT_EQ(kAlive, player().state);
}

// Mirroring measures the box from the sprite's right side: 280 + 40 - 0 - 10 gives 310. With the
// second argument false the box stays at 280 even for a left-facing predator. box.w holds the
// right edge, 320, not a width.
TEST_F(Collisions, ALeftFacingPredatorsBoxIsMirroredInItsFrame) {
    sprite_defs[0].box_x = 0;
    sprite_defs[0].box_w = 10;  // the box at the sprite's left: x 280-290 facing right
    place_predator(300, 300, 6);
    EXPECT_EQ(280, predator_box(0, true, 0).box.x);
    predator_table[0].direction = 4;  // facing left: x 310-320
    EXPECT_EQ(310, predator_box(0, true, 0).box.x);
    EXPECT_EQ(320, predator_box(0, true, 0).box.w);
    EXPECT_EQ(280, predator_box(0, false, 0).box.x);
    EXPECT_TRUE(predator_box(0, true, 0).inside_world);
}

TEST_F(Collisions, IslandsTurnFishAndThePlayer) {
    make_islands({{600, 500}});  // box x 576-624, y 476-524
    player().direction = 8;
    fish_table[1].x = 610;
    fish_table[1].y = 510;
    fish_table[1].state = 3;
    fish_table[1].direction = 8;
    check_collisions(sounds);
    EXPECT_NE(8, player().direction);
    EXPECT_NE(8, fish_table[1].direction);
}

// Overlap is not enough: a 32 x 16 predator box wholly inside the 48 x 48 island box holds none of
// the island's corners, so the predator keeps its direction.
TEST_F(Collisions, AnIslandTurnsAPredatorOnlyWhenOneOfItsCornersIsInThePredatorsBox) {
    make_islands({{300, 300}});  // box x 276-324, y 276-324
    // A predator box inside the island box: no island corner within it, no turn.
    place_predator(300, 300, 6);
    check_collisions(sounds);
    EXPECT_EQ(6, predator_table[0].direction);
    // The island's top left corner (276, 276) inside the predator's box (264-296, 272-288).
    place_predator(280, 280, 6);
    check_collisions(sounds);
    EXPECT_NE(6, predator_table[0].direction);
}

// Predator 0 is on top of the player, but active_predators limits which entries can catch, so its
// position alone does nothing.
TEST_F(Collisions, NothingIsEatenWithoutActivePredators) {
    predator_table[0].x = 600;
    predator_table[0].y = 500;
    check_collisions(sounds);
    EXPECT_EQ(kAlive, player().state);
}

}  // namespace

namespace {

class RespawnTest : public Collisions {};

// Counters and states are spoiled first, so that a pass cannot come from the set-up's own values.
// A fish's sprite and current are changed for the opposite reason: they must survive the restart.
TEST_F(RespawnTest, PutsTheCountersBackAndScattersEveryoneAfresh) {
    score = 40;
    saves = 3;
    kills = 9;
    frame_counter = 777;
    active_predators = 2;
    player().state = kEaten;
    fish_table[2].state = kEaten;
    fish_table[3].sprite = 17;
    fish_table[3].current = 6;
    predator_table[1].ai_timer = 12;
    respawn_all(sounds);
    EXPECT_EQ(0, score);
    EXPECT_EQ(0, saves);
    EXPECT_EQ(0, kills);
    EXPECT_EQ(0, frame_counter);
    EXPECT_EQ(0, active_predators);
    EXPECT_EQ(kAlive, player().state);
    EXPECT_EQ(6, player().speed);
    EXPECT_EQ(kFree, fish_table[2].state);
    EXPECT_EQ(17, fish_table[3].sprite);
    EXPECT_EQ(6, fish_table[3].current);
    EXPECT_EQ(6, predator_table[0].speed);
    EXPECT_TRUE(predator_table[1].speed >= 5 && predator_table[1].speed <= 8);
    EXPECT_EQ(0, predator_table[1].ai_timer);
    // The loop starts at entry 0, so the player's new position is held to the same range, 1 to the
    // world's size with both ends allowed.
    for (int j = 0; j < fish_count; ++j) {
        EXPECT_TRUE(fish_table[j].x >= 1 && fish_table[j].x <= world_width);
        EXPECT_TRUE(fish_table[j].y >= 1 && fish_table[j].y <= world_height);
    }
    ASSERT_EQ(1u, sounds.cues().size());
    EXPECT_EQ((SoundCue{SoundAction::loop, kSlotMusic, -1}), sounds.cues()[0]);
}

}  // namespace
