/*
 * Runs update_enemies one frame at a time on small hand-made enemy lists and checks levels,
 * spawns, movement, kills, combos and what a frame records. The logic reads the globals player,
 * water and frame_count and changes score, so the fixture sets these up afresh for each test.
 * Every update fills an EnemyFrame with looks and sounds, and draw_enemies then paints from that
 * record, so a drawing test must update first. Updating does not advance frame_count; a test that
 * needs it to move does so itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "arithmetic.h"
#include "assets.h"
#include "enemies.h"
#include "game.h"
#include "game_fixture.h"
#include "player.h"
#include "system.h"

namespace {

// Spawns happen when frame_count divides by the period; 1 never does, so tests that place their
// own enemies keep frame_count at 1.
constexpr uint32_t kNoSpawnFrame = 1;

// The enemies' logic runs without a screen or a picture: only their sizes are set. The tests of
// what a frame shows make the pictures themselves (with_pictures).
class EnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_test_picture_sizes();
        water = new Water(nullptr);  // heights only; nothing draws it here
        player = new Player;         // at (160, 208)
        list_ = new EnemyList;
        score = 0;
        frame_count = kNoSpawnFrame;
    }
    // The list is the fixture's own, but player and water are globals, so their pointers are
    // cleared to keep later tests from reaching deleted objects. The score is zeroed for the same
    // reason.
    void TearDown() override {
        delete list_;
        delete player;
        player = nullptr;
        delete water;
        water = nullptr;
        free_test_assets();
        score = 0;
    }
    // The enemy belongs to the list once appended, and no test deletes it. The returned pointer is
    // for looking at the enemy while its node is still in the list.
    Enemy* add_enemy(int x, int y, float vx, float vy) {
        Enemy* enemy = new Enemy;
        enemy->x = x;
        enemy->y = y;
        enemy->vx = vx;
        enemy->vy = vy;
        list_->append(enemy);
        return enemy;
    }
    int enemy_count() const {
        int count = 0;
        for (EnemyNode* node = list_->first; node != nullptr; node = node->next)
            ++count;
        return count;
    }
    // Node 2 of the trail, drawn, at (x, y).
    static void drawn_node_at(int x, int y) {
        // Counting the first node as 0, this takes node 2. The node stays drawn at that place
        // until something changes it, because update() runs the enemies and not the trail.
        TrailNode* node = player->trail->first->next->next;
        node->drawn = 1;
        node->x = x;
        node->y = y;
    }

    // One frame of the list under test.
    void update() { update_enemies(list_, &frame_); }
    // The test pictures and a black screen, for the tests of what a frame shows.
    static void with_pictures() {
        make_test_assets();
        SDL_FillRect(screen, nullptr, 0);
    }

    EnemyList* list_ = nullptr;
    // Used again for every update, including those on a test's own EnemyList, so it holds the
    // latest frame and nothing older.
    EnemyFrame frame_;
};

TEST_F(EnemiesTest, FreshListStartsAtLevel1WithoutEnemies) {
    EXPECT_EQ(1, list_->level);
    EXPECT_EQ(200, list_->level_period);
    EXPECT_EQ(0, list_->level_counter);
    EXPECT_EQ(40, list_->level_cap);
    EXPECT_EQ(0, list_->combo);
    EXPECT_EQ(nullptr, list_->first);
}

// Each rise takes 200 frames, so the 39 rises from level 1 to 40 take 39 * 200 = 7800 frames. The
// loops run through exactly that many, then 500 more to show that at the cap the level and its
// counter both stand still.
TEST_F(EnemiesTest, LevelRisesEvery200FramesUpTo40) {
    for (int f = 0; f < 199; ++f)
        update();
    EXPECT_EQ(1, list_->level);
    update();
    EXPECT_EQ(2, list_->level);
    EXPECT_EQ(0, list_->level_counter);
    for (int f = 200; f < 7800; ++f) {
        update();
    }
    EXPECT_EQ(40, list_->level);
    for (int f = 0; f < 500; ++f)
        update();
    EXPECT_EQ(40, list_->level);
    EXPECT_EQ(0, list_->level_counter);
}

// The cases fit a period of 42 - level: 41 frames at level 1, 40 at level 2, 3 at level 39 and 2
// at level 40. Frame 0 divides by any period, so it spawns too.
TEST_F(EnemiesTest, SpawnPeriodFollowsTheLevelAndTheGlobalFrameCount) {
    struct Case {
        int level;
        uint32_t frame;
        bool spawns;
    };
    const Case cases[] = {
        {1, 41, true},    {1, 40, false},    {1, 82, true},       {1, 0, true},
        {2, 40, true},    {2, 41, false},    {39, 3, true},       {39, 4, false},
        {40, 7800, true}, {40, 7801, false}, {40, 1000000, true},
    };
    for (const Case& c : cases) {
        EnemyList list;
        list.level = c.level;
        list.level_counter = 5;  // no level change in this frame
        frame_count = c.frame;
        update_enemies(&list, &frame_);
        EXPECT_EQ(c.spawns, list.first != nullptr) << "level " << c.level << " frame " << c.frame;
    }
}

// The count is global, so a game can begin in the middle of a period: from 100 the next multiple
// of 41 is 3 * 41 = 123, and the first enemy comes 23 frames later.
TEST_F(EnemiesTest, FirstEnemyOfAGameComesInTheFirstFrameDivisibleBy41) {
    frame_count = 100;
    int first_spawn = -1;
    for (int f = 0; f < 100 && first_spawn < 0; ++f, ++frame_count) {
        update();
        // Read before the loop's ++frame_count, so this is the very frame in which the update
        // spawned.
        if (list_->first != nullptr)
            first_spawn = static_cast<int>(frame_count);
    }
    EXPECT_EQ(123, first_spawn);
}

// The same seed is used twice, first to make the expected draws by hand and then for the real
// spawn. The order x, sideways speed, fall speed, direction is therefore part of what is tested,
// and one more or one fewer draw would shift the rest.
TEST_F(EnemiesTest, SpawnDrawsPositionAndVelocityInOrderAndMovesAtOnce) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        const int x = random_between(16, 320 - 16);
        float vx = static_cast<float>(random_between(1, 2));
        const float vy = static_cast<float>(random_between(1, 3));
        if (random_between(0, 1) == 0)
            vx = -vx;

        EnemyList list;
        frame_count = 41;
        std::srand(seed);
        update_enemies(&list, &frame_);
        ASSERT_NE(list.first, nullptr);
        const Enemy* enemy = list.first->enemy;
        EXPECT_EQ(vx, enemy->vx) << "seed " << seed;
        EXPECT_EQ(vy, enemy->vy) << "seed " << seed;
        // The start lies in 16 to 304 and the first step is at most 2 pixels, so it cannot reach
        // the side limits 8 and 312 and no bounce enters the sum.
        EXPECT_EQ(x + round_to_int(vx), enemy->x) << "seed " << seed;
        EXPECT_EQ(-16 + static_cast<int>(vy), enemy->y) << "seed " << seed;
        EXPECT_EQ(0, enemy->dying);
        EXPECT_EQ(0, enemy->points);
    }
}

// The limits are half an enemy's width, 8, from each side. 9 - 2 = 7 is put back to 8 and 311 + 2
// = 313 to 312, each with its sideways speed turned round, while the third enemy is clear of both.
TEST_F(EnemiesTest, EnemiesBounceOffTheSides) {
    Enemy* left = add_enemy(9, 50, -2.0f, 1.0f);
    Enemy* right = add_enemy(311, 50, 2.0f, 1.0f);
    Enemy* free = add_enemy(100, 50, -2.0f, 1.0f);
    update();
    EXPECT_EQ(8, left->x);
    EXPECT_EQ(2.0f, left->vx);
    EXPECT_EQ(312, right->x);
    EXPECT_EQ(-2.0f, right->vx);
    EXPECT_EQ(98, free->x);
    EXPECT_EQ(-2.0f, free->vx);
}

TEST_F(EnemiesTest, EnemyLeavingAtTheBottomIsRemovedWithoutScore) {
    Enemy* staying = add_enemy(100, 254, 0.0f, 2.0f);  // reaches 256 = 240 + h: stays
    add_enemy(200, 255, 0.0f, 2.0f);                   // reaches 257: removed
    update();
    EXPECT_EQ(1, enemy_count());
    EXPECT_EQ(staying, list_->first->enemy);
    EXPECT_EQ(0, score);
    update();
    EXPECT_EQ(0, enemy_count());
}

// The middle enemy starts below the limit of 256, so the first update removes it. Links are
// checked both ways, since a wrong prev would not show when walking forward.
TEST_F(EnemiesTest, RemovingFromTheMiddleKeepsTheListLinked) {
    Enemy* a = add_enemy(100, 50, 0.0f, 1.0f);
    add_enemy(100, 300, 0.0f, 1.0f);
    Enemy* c = add_enemy(100, 60, 0.0f, 1.0f);
    update();
    ASSERT_EQ(2, enemy_count());
    EXPECT_EQ(a, list_->first->enemy);
    EXPECT_EQ(c, list_->first->next->enemy);
    EXPECT_EQ(list_->first, list_->first->next->prev);
    EXPECT_EQ(nullptr, list_->first->next->next);
    EXPECT_EQ(nullptr, list_->first->prev);
}

// Points depend on the frames since the previous kill: 10 gives 1000, 30 gives 500 and 60 is too
// late, so the chain starts again at 100.
TEST_F(EnemiesTest, KillsChainIntoCombosWorth100And500And1000) {
    // Kills in frames 0, 10, 40 and 100 of a game: 100 + 1000 + 500 + 100 = 1700.
    const int kill_frames[] = {0, 10, 40, 100};
    std::vector<int> points;
    for (int f = 0; f <= 100; ++f) {
        drawn_node_at(50, 50);
        Enemy* enemy = nullptr;
        for (int k : kill_frames) {
            if (k == f)
                enemy = add_enemy(50, 50, 0.0f, 0.0f);
        }
        update();
        if (enemy != nullptr) {
            EXPECT_EQ(1, enemy->dying) << "frame " << f;
            points.push_back(enemy->points);
        }
    }
    EXPECT_EQ((std::vector<int>{100, 1000, 500, 100}), points);
    EXPECT_EQ(1700, score);
}

TEST_F(EnemiesTest, ComboLimitsAreFrames20And44) {
    struct Case {
        int gap;
        int points;
    };
    const Case cases[] = {{1, 1000}, {20, 1000}, {21, 500}, {44, 500}, {45, 100}};
    for (const Case& c : cases) {
        EnemyList list;
        drawn_node_at(50, 50);
        list.append(new Enemy{0.0f, 0.0f, 0, 50, 50, 0, 0});
        update_enemies(&list, &frame_);
        // These gap - 1 updates without a kill, plus the one that kills the second enemy, put the
        // kills exactly gap frames apart.
        for (int f = 1; f < c.gap; ++f)
            update_enemies(&list, &frame_);
        Enemy* second = new Enemy{0.0f, 0.0f, 0, 50, 50, 0, 0};
        list.append(second);
        update_enemies(&list, &frame_);
        EXPECT_EQ(c.points, second->points) << "gap " << c.gap;
    }
}

// The enemies are 2 pixels apart and both within the node's reach of 12. The list is walked oldest
// first, so the first kill opens the combo and the second already profits from it.
TEST_F(EnemiesTest, SecondKillInTheSameFrameScores1000) {
    drawn_node_at(50, 50);
    Enemy* first = add_enemy(50, 50, 0.0f, 0.0f);
    Enemy* second = add_enemy(52, 50, 0.0f, 0.0f);
    update();
    EXPECT_EQ(100, first->points);
    EXPECT_EQ(1000, second->points);
    EXPECT_EQ(1100, score);
    // A kill leaves the full 45 at the end of its frame, even when a combo was already running.
    EXPECT_EQ(45, list_->combo);
}

// The enemy overlaps both: it is 14 from the player's centre, where 16 touches, and 4 from the
// node's, where 12 touches. The player's death must win, with no kill and no points.
TEST_F(EnemiesTest, TouchingThePlayerBeatsTheTrailKill) {
    drawn_node_at(player->x, player->y - 10);
    Enemy* enemy = add_enemy(player->x, player->y - 14, 0.0f, 0.0f);
    update();
    EXPECT_EQ(1, player->dead);
    EXPECT_EQ(0, enemy->dying);
    EXPECT_EQ(0, score);
}

TEST_F(EnemiesTest, BoxesThatOnlyTouchOverlap) {
    // Player 16 x 16 at (160, 208), enemy 16 x 16: centres 16 apart touch, 17 apart do not.
    Enemy* apart = add_enemy(160 + 17, 208, 0.0f, 0.0f);
    update();
    EXPECT_EQ(0, player->dead);
    // Now exactly 16 away on both axes, so the boxes meet at a corner, and that counts as a touch.
    apart->x = 160 - 16;
    apart->y = 208 + 16;
    update();
    EXPECT_EQ(1, player->dead);
}

TEST_F(EnemiesTest, TrailKillNeedsADrawnNodeAndTouchingCounts) {
    // Trail 8 x 8 (half 4), enemy half 8: 12 apart touch.
    TrailNode* node1 = player->trail->first->next;
    // Placed right on the enemy but not drawn, so a kill here would mean the drawn flag was
    // ignored.
    node1->x = 50;
    node1->y = 50;
    node1->drawn = 0;
    Enemy* enemy = add_enemy(50, 50, 0.0f, 0.0f);
    update();
    EXPECT_EQ(0, enemy->dying);
    drawn_node_at(62, 50);
    update();
    EXPECT_EQ(1, enemy->dying);
}

// Five frames of fall keep the first enemy within 12 pixels of the drawn node and the second over
// the player, so both would touch in every frame. The second goes from 2 above the player's centre
// to 3 below, which shows that enemies keep falling.
TEST_F(EnemiesTest, NoEnemyDiesWhileThePlayerIsDead) {
    player->dead = 1;
    drawn_node_at(50, 50);
    Enemy* enemy = add_enemy(50, 50, 0.0f, 1.0f);
    Enemy* over_player = add_enemy(player->x, player->y - 2, 0.0f, 1.0f);
    for (int f = 0; f < 5; ++f)
        update();
    EXPECT_EQ(0, enemy->dying);
    EXPECT_EQ(player->y + 3, over_player->y);
    EXPECT_EQ(0, score);
}

// The kill in frame 0 already shows death frame 0, and each update shows the present step before
// counting on. Frame 14 is still recorded although its node is removed in that update, so the look
// must hold its own values.
TEST_F(EnemiesTest, DyingEnemyAnimates15FramesWithRisingPointsThenGoes) {
    with_pictures();
    drawn_node_at(100, 100);
    Enemy* enemy = add_enemy(100, 100, 0.0f, 0.0f);
    for (int f = 0; f < 15; ++f) {
        // Screen and water cell are cleared each time, or marks left by an earlier frame could
        // pass for this one's.
        SDL_FillRect(screen, nullptr, 0);
        water->buffers[0][20][20] = 0;
        update();
        draw_enemies(frame_);
        ASSERT_EQ(f < 14 ? 1 : 0, enemy_count()) << "frame " << f;
        // Shown as frame f of its death animation, also in the frame its node goes.
        ASSERT_EQ(1u, frame_.looks.size()) << "frame " << f;
        EXPECT_TRUE(frame_.looks[0].dying) << "frame " << f;
        EXPECT_EQ(f, frame_.looks[0].death_frame);
        EXPECT_EQ(100, frame_.looks[0].points) << "frame " << f;
        // Never drawn as a living enemy, never disturbing the water.
        EXPECT_EQ(0, water->buffers[0][20][20]) << "frame " << f;
        // "100" centred at (x + 1, y - 2f + 1): the '1' from x - 11, its top 4 above.
        const SDL_Color one = glyph_colour('1' - 33, kFont1Blue);
        EXPECT_EQ(screen_colour(one.r, one.g, one.b), screen_pixel(100 - 11, 100 - 2 * f + 1 - 4))
            << "frame " << f;
        // By frame 14 the enemy has left the list, so its pointer must not be read any more.
        if (f < 14) {
            EXPECT_EQ(f + 1, enemy->death_frame);
        }
        // Frames 4 to 13 show pictures 1 to 4, whose red values run from 130 to 220.
        if (f >= 4 && f < 14) {
            // The death picture at the centre, number f / 3 (earlier the points cover it).
            EXPECT_EQ(screen_colour(static_cast<uint8_t>(100 + 30 * (f / 3)), 8, 8),
                      screen_pixel(99, 98))
                << "frame " << f;
        }
    }
    EXPECT_EQ(100, score);
}

// The update moves the enemy before it is drawn, so its centre is looked for at y = 101.
TEST_F(EnemiesTest, LivingEnemyIsDrawnAndDisturbsTheWater) {
    with_pictures();
    add_enemy(100, 100, 0.0f, 1.0f);
    update();
    draw_enemies(frame_);
    EXPECT_EQ(screen_colour(240, 40, 40), screen_pixel(100, 101));
    EXPECT_EQ(750, water->buffers[0][20][20]);
}

// The order is that of the list, whatever state an enemy is in: the one nearest its end was
// appended last and is recorded last. It lies 20 pixels from the drawn node, out of reach, so its
// 500 points stay as set.
TEST_F(EnemiesTest, FrameRecordsHowEachEnemyShowsOldestFirst) {
    drawn_node_at(50, 50);
    add_enemy(100, 60, 0.0f, 1.0f);   // alive, moves to (100, 61)
    add_enemy(200, 255, 0.0f, 2.0f);  // leaves at the bottom: not shown
    add_enemy(50, 50, 0.0f, 0.0f);    // killed by the trail: death frame 0 at once
    Enemy* old = add_enemy(30, 30, 0.0f, 0.0f);
    old->dying = 1;
    old->death_frame = 14;  // its last frame: shown, then gone
    old->points = 500;
    update();
    ASSERT_EQ(3u, frame_.looks.size());
    const EnemyLook& alive = frame_.looks[0];
    EXPECT_FALSE(alive.dying);
    EXPECT_EQ(100, alive.x);
    EXPECT_EQ(61, alive.y);
    const EnemyLook& killed = frame_.looks[1];
    EXPECT_TRUE(killed.dying);
    EXPECT_EQ(0, killed.death_frame);
    EXPECT_EQ(100, killed.points);
    const EnemyLook& last = frame_.looks[2];
    EXPECT_TRUE(last.dying);
    EXPECT_EQ(14, last.death_frame);
    EXPECT_EQ(500, last.points);
    EXPECT_EQ(30, last.x);
    // Four enemies less the one that fell out and the one that ended its animation. Both survivors
    // give the two looks of the next frame.
    EXPECT_EQ(2, enemy_count());
    // The next frame starts a fresh record.
    update();
    EXPECT_EQ(2u, frame_.looks.size());
}

// The expected draws come straight after the seed, which works because nothing spawns at this
// frame_count and so no other draw comes before the first kill or between the two.
TEST_F(EnemiesTest, EachKillRecordsOneSoundDrawnAtTheKill) {
    // Two kills in one frame: one sound each, in kill order, each picked by the random draw
    // made at its kill.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        EnemyList list;
        drawn_node_at(50, 50);
        list.append(new Enemy{0.0f, 0.0f, 0, 50, 50, 0, 0});
        list.append(new Enemy{0.0f, 0.0f, 0, 52, 50, 0, 0});
        std::srand(seed);
        const int first = random_between(0, 1);
        const int second = random_between(0, 1);
        std::srand(seed);
        update_enemies(&list, &frame_);
        EXPECT_EQ((std::vector<int>{first, second}), frame_.plops) << "seed " << seed;
        // Dying enemies play nothing more.
        update_enemies(&list, &frame_);
        EXPECT_TRUE(frame_.plops.empty()) << "seed " << seed;
    }
}

}  // namespace
