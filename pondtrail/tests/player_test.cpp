/*
 * Drives the player one frame at a time through player_update and checks its speed, position,
 * trail and effect on the water, then what draw_player and the death drawing put on the screen.
 * The player, the water and the screen are globals shared with the game code, so the fixture
 * builds a new player and water for each test and takes them down afterwards. A typical test holds
 * buttons, overwrites some player fields, runs some frames and reads the fields, the trail list or
 * the water's heights. Tests that read pixels must call with_pictures first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "game_fixture.h"
#include "player.h"
#include "system.h"

namespace {

// The player's logic runs without a screen or a picture: only the sizes are set. The tests of
// what a frame shows make the pictures themselves (with_pictures).
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_test_picture_sizes();
        // Button state is global, so it is cleared before each test and again in TearDown; a
        // button left held would accelerate the next test's player.
        clear_button_flags();
        // player_update writes disturbances into this global, so it must exist before the first
        // frame is run.
        water = new Water(nullptr);  // heights only; nothing draws it here
        player = new Player;
    }
    void TearDown() override {
        delete player;
        player = nullptr;
        delete water;
        water = nullptr;
        clear_button_flags();
        free_test_assets();
    }
    // Each call replaces the whole set of held buttons, so hold({}) lets go of everything. Tests
    // rely on this when they change direction or let the player coast.
    static void hold(std::initializer_list<int> buttons) { hold_buttons(buttons, 0); }
    // The test pictures and a black screen, for the tests of what a frame shows.
    static void with_pictures() {
        make_test_assets();
        SDL_FillRect(screen, nullptr, 0);
    }
    // Looks at buffer 0 alone, because water_disturb writes there whatever role that buffer has at
    // the time. No test here steps the water, so a disturbance stays where it was put.
    static bool water_still() {
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 48; ++j)
                if (water->buffers[0][i][j] != 0)
                    return false;
        return true;
    }
    // Returns the places of the drawn nodes counted from the head of the list, which is 0.
    static std::vector<int> drawn_nodes() {
        std::vector<int> nodes;
        int k = 0;
        for (TrailNode* node = player->trail->first; node != nullptr; node = node->next, ++k) {
            if (node->drawn)
                nodes.push_back(k);
        }
        return nodes;
    }
};

TEST_F(PlayerTest, NewPlayerStartsAtRestAboveTheBottomWithItsTrail) {
    EXPECT_EQ(160, player->x);
    EXPECT_EQ(240 - 2 * 16, player->y);
    EXPECT_EQ(0.0f, player->vx);
    EXPECT_EQ(0, player->dead);
    EXPECT_EQ(8, player->top_speed);
    uint32_t accel_bits;
    uint32_t friction_bits;
    // The bits are compared rather than the values, so that a constant off by a single rounding
    // step is noticed. They are 0.8f and 0.99f, the numbers behind the speeds expected in the
    // tests below.
    std::memcpy(&accel_bits, &player->accel, 4);
    std::memcpy(&friction_bits, &player->friction, 4);
    EXPECT_EQ(0x3F4CCCCDu, accel_bits);
    EXPECT_EQ(0x3F7D70A4u, friction_bits);
    int count = 0;
    TrailNode* last = nullptr;
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        // Checks the back links while walking forward: the head must have no predecessor, and each
        // later node must point to the one just visited.
        EXPECT_EQ(last, node->prev);
        EXPECT_EQ(160, node->x);
        EXPECT_EQ(208, node->y);
        EXPECT_EQ(0, node->drawn);
        last = node;
        ++count;
    }
    EXPECT_EQ(101, count);
}

// Each frame adds 0.8 and then multiplies by 0.99, so the first gives 0.8 * 0.99 = 0.792. The
// tenth ends near 7.573, still below 8, and the eleventh reaches (7.573 + 0.8) * 0.99 = 8.289.
TEST_F(PlayerTest, HoldingRightReachesTopSpeedInThe11thFrame) {
    hold({kPadRight});
    player_update();
    EXPECT_FLOAT_EQ(0.792f, player->vx);
    int first_fast = 1;
    while (player->vx < 8.0f) {
        player->x = 160;  // keep it away from the edge
        player_update();
        ++first_fast;
    }
    EXPECT_EQ(11, first_fast);
    EXPECT_NEAR(8.289f, player->vx, 0.0005f);
    // Top speed decides whether to accelerate; it does not clamp the result. At 8 or more only
    // friction acts, so the lowest speed is about 8 * 0.99 = 7.92. Just under 8 one more step is
    // added, which gives at most 8.8 * 0.99 = 8.712. The speed swings between the two for as long
    // as the button is held.
    for (int f = 0; f < 200; ++f) {
        player->x = 160;
        player_update();
        EXPECT_GE(player->vx, 7.92f - 1e-4f);
        EXPECT_LE(player->vx, 8.72f + 1e-4f);
        EXPECT_LE(player->vx, (8.0f + 0.8f) * 0.99f);
    }
}

TEST_F(PlayerTest, LeftAndRightTogetherCancelOut) {
    hold({kPadLeft, kPadRight});
    for (int f = 0; f < 5; ++f)
        player_update();
    EXPECT_EQ(0.0f, player->vx);
    EXPECT_EQ(160, player->x);
}

TEST_F(PlayerTest, ADiagonalAddsOnBothAxesAtOnce) {
    hold({kPadUpLeft});
    for (int f = 0; f < 30; ++f) {
        // Both coordinates go back to the middle each frame, since reaching an edge would zero the
        // speed on that axis.
        player->x = 160;
        player->y = 120;
        player_update();
    }
    EXPECT_LT(player->vx, -7.9f);
    EXPECT_EQ(player->vy, player->vx);
    hold({kPadUpLeft, kPadUp, kPadLeft});  // one step per axis, however many buttons say so
    const float before = player->vx;
    player->x = 160;
    player->y = 120;
    player_update();
    // The expected value uses the same rule as a single button: add a step only while slower than
    // 8, then apply friction. Counting the three buttons separately would give a larger step.
    EXPECT_FLOAT_EQ(before > -8.0f ? (before - 0.8f) * 0.99f : before * 0.99f, player->vx);
}

TEST_F(PlayerTest, SlowLeftwardVelocityDoesNotMoveButTheSameRightwardDoes) {
    hold({kPadLeft});
    player_update();  // vx -0.792 truncates to 0
    EXPECT_EQ(160, player->x);
    // Without this the second half would start from -0.792 and end at (-0.792 + 0.8) * 0.99, about
    // 0.008, too little to move a pixel.
    player->vx = 0;
    hold({kPadRight});
    player_update();  // +0.792 rounds to 1
    EXPECT_EQ(161, player->x);
}

TEST_F(PlayerTest, EdgesHoldThePlayerAndStopThatAxis) {
    struct Case {
        int x, y;
        float vx, vy;
        int to_x, to_y;
        bool vx_zero, vy_zero;
    };
    // The centre may range over x 8 to 312 and y 8 to 232. In the first case friction turns -5
    // into -4.95, which carries x from 10 past 8, so x is set to 8 and vx to 0, while y moves on
    // by 2.97, rounded to 3, and keeps its speed. A zero expected on an axis that began at zero
    // only says that it stayed there.
    const Case cases[] = {
        {10, 100, -5.0f, 3.0f, 8, 103, true, false}, {310, 100, 5.0f, 0.0f, 312, 100, true, true},
        {100, 9, 0.0f, -5.0f, 100, 8, true, true},   {100, 230, 0.0f, 5.0f, 100, 232, true, true},
        {8, 8, 0.5f, 0.5f, 8, 8, false, false},  // 0.495 rounds to 0: at the edge, not past it
    };
    for (const Case& c : cases) {
        player->x = c.x;
        player->y = c.y;
        player->vx = c.vx;
        player->vy = c.vy;
        hold({});
        player_update();
        EXPECT_EQ(c.to_x, player->x) << c.x << "," << c.y;
        EXPECT_EQ(c.to_y, player->y) << c.x << "," << c.y;
        EXPECT_EQ(c.vx_zero, player->vx == 0.0f) << c.x << "," << c.y;
        EXPECT_EQ(c.vy_zero, player->vy == 0.0f) << c.x << "," << c.y;
    }
}

TEST_F(PlayerTest, DrawnTrailNodesAre2And7UpTo97) {
    hold({});
    // A new trail has no node marked as drawn, so one update is needed before the marks can be
    // read.
    player_update();
    std::vector<int> expected;
    for (int k = 2; k <= 97; k += 5)
        expected.push_back(k);
    EXPECT_EQ(expected, drawn_nodes());
    EXPECT_EQ(20u, expected.size());
}

TEST_F(PlayerTest, NodeKHoldsThePlayersPositionOfKFramesAgo) {
    std::vector<std::pair<int, int>> history;  // position after each frame
    // The trail has 101 nodes, so 130 frames replace every starting position. The last node, 100,
    // is then compared with history[129 - 100], the entry at index 29.
    for (int f = 0; f < 130; ++f) {
        // Steer around so that the positions differ from frame to frame.
        hold({(f / 12) % 2 == 0 ? kPadDownRight : kPadUpLeft});
        player_update();
        history.emplace_back(player->x, player->y);
    }
    // The head holds this frame's position, node k the position of k frames ago.
    int k = 0;
    const int last = static_cast<int>(history.size()) - 1;
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next, ++k) {
        EXPECT_EQ(history[last - k].first, node->x) << "node " << k;
        EXPECT_EQ(history[last - k].second, node->y) << "node " << k;
    }
}

TEST_F(PlayerTest, StandingStillPutsEveryDrawnNodeUnderThePlayer) {
    hold({});
    // After 98 frames nodes 0 to 97 hold positions recorded by updates, which covers the last
    // drawn node, 97.
    for (int f = 0; f < 98; ++f)
        player_update();
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        if (!node->drawn)
            continue;
        EXPECT_EQ(player->x, node->x);
        EXPECT_EQ(player->y, node->y);
    }
}

TEST_F(PlayerTest, SlowPlayerDoesNotDisturbTheWater) {
    hold({kPadRight});
    player_update();  // 0.792 px per frame
    EXPECT_TRUE(water_still());
    // Friction leaves 0.99 * 0.99 = 0.9801. The speed after friction decides whether the water is
    // disturbed, not whether the player moved.
    player->vx = 0.99f;  // moves a pixel, yet stays below 1 after friction
    hold({});
    player_update();
    EXPECT_TRUE(water_still());
}

TEST_F(PlayerTest, MovingPlayerDisturbsItsCellAndTheDrawnNodes) {
    // Walk the player down the screen so that the trail stretches behind it.
    player->y = 20;
    hold({kPadDown});
    for (int f = 0; f < 12; ++f)
        player_update();
    ASSERT_GE(player->vy, 1.0f);
    EXPECT_EQ(1500, water->buffers[0][player->x / 5][player->y / 5]);
    TrailNode* node2 = player->trail->first->next->next;
    ASSERT_EQ(1, node2->drawn);
    // The two must lie in different cells, or one strength would overwrite the other and the
    // checks on 1500 and 500 could not both hold.
    ASSERT_NE(node2->y / 5, player->y / 5);
    EXPECT_EQ(500, water->buffers[0][node2->x / 5][node2->y / 5]);
}

TEST_F(PlayerTest, PlayerAndDrawnNodesAreDrawn) {
    with_pictures();
    player->y = 100;
    hold({});
    player_update();
    draw_player();
    EXPECT_EQ(screen_colour(240, 240, 240), screen_pixel(160, 100));
    SDL_FillRect(screen, nullptr, 0);
    // Two frames after the player left (160, 100), node 2 is drawn there.
    player->x = 40;
    // The first update put (160, 100) at the head; these two put (40, 100) in front of it twice,
    // which moves the old position to node 2.
    for (int f = 0; f < 2; ++f)
        player_update();
    draw_player();
    EXPECT_EQ(screen_colour(40, 240, 40), screen_pixel(160, 100));
    EXPECT_EQ(screen_colour(240, 240, 240), screen_pixel(40, 100));
}

TEST_F(PlayerTest, ThePlayerIsDrawnOverItsTrail) {
    with_pictures();
    hold({});
    for (int f = 0; f < 3; ++f)
        player_update();
    ASSERT_EQ(player->x, player->trail->first->next->next->x);  // node 2 under the player
    draw_player();
    // Node 2 has the same position, so its green would show here if the trail were painted last.
    EXPECT_EQ(screen_colour(240, 240, 240), screen_pixel(player->x, player->y));
}

TEST_F(PlayerTest, DeathRingFrameZeroLiesTwoPixelsFromTheCentreFirstBelow) {
    with_pictures();
    SDL_Surface* dot = make_picture(1, 1, 250, 250, 0);
    draw_death_ring(dot, 100, 100, 0);
    const uint32_t on = screen_colour(250, 250, 0);
    // The picture is also drawn at the centre itself, apart from the ring around it.
    EXPECT_EQ(on, screen_pixel(100, 100));
    EXPECT_EQ(on, screen_pixel(100, 102));  // angle 0: straight below
    // With pi taken as 3.14159 and truncation toward zero: 90 degrees lands 1.99999 to the
    // right (x 101), 180 degrees at y 98, and 270 degrees a hair above the centre line, at
    // (98, 99).
    EXPECT_EQ(on, screen_pixel(101, 100));
    EXPECT_EQ(0u, screen_pixel(102, 100));
    EXPECT_EQ(on, screen_pixel(100, 98));
    EXPECT_EQ(on, screen_pixel(98, 99));
    EXPECT_EQ(0u, screen_pixel(98, 100));
    EXPECT_EQ(0u, screen_pixel(100, 103));
    SDL_FreeSurface(dot);
}

TEST_F(PlayerTest, DeathRingGrowsBy2AndTurnsBy6DegreesPerFrame) {
    with_pictures();
    SDL_Surface* dot = make_picture(1, 1, 250, 250, 0);
    const uint32_t on = screen_colour(250, 250, 0);
    draw_death_ring(dot, 100, 100, 5);      // radius 12, first copy at 30 degrees: (106, 110)
    EXPECT_EQ(on, screen_pixel(105, 110));  // 100 + 12 sin(30 deg) = 105.99999 -> 105
    // An unturned ring of radius 12 would have its first copy here, straight below the centre, so
    // a dark pixel shows that the ring has turned.
    EXPECT_EQ(0u, screen_pixel(100, 112));
    SDL_FreeSurface(dot);
}

TEST_F(PlayerTest, PlayerDeathLasts14FramesWithFivePictures) {
    with_pictures();
    player->dead = 1;
    player->x = 100;
    player->y = 100;
    for (int f = 0; f < 14; ++f) {
        SDL_FillRect(screen, nullptr, 0);
        // Returns the frame to show and then advances death_frame, so the field is already one
        // ahead of the value being drawn.
        const int32_t shown = player_death_update();
        EXPECT_EQ(f, shown);
        draw_player_death(shown);
        // Pictures 0 to 3 last three frames each and picture 4 covers frames 12 and 13. Frame 7
        // gives 7 / 3 = 2, a green of 160.
        const int picture = f < 12 ? f / 3 : 4;
        EXPECT_EQ(screen_colour(8, static_cast<uint8_t>(100 + 30 * picture), 8),
                  screen_pixel(100, 100))
            << "frame " << f;
        EXPECT_EQ(f + 1, player->death_frame);
    }
    // Once the frames are used up the update keeps returning kPlayerDeathFrames, which draws
    // nothing, and death_frame stays at 14 instead of counting on.
    for (int f = 0; f < 5; ++f) {
        SDL_FillRect(screen, nullptr, 0);
        const int32_t shown = player_death_update();
        EXPECT_EQ(kPlayerDeathFrames, shown);
        draw_player_death(shown);
        EXPECT_EQ(0u, screen_pixel(100, 100));
    }
    EXPECT_EQ(14, player->death_frame);
}

}  // namespace
