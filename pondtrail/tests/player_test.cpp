#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets.h"
#include "buttons.h"
#include "game.h"
#include "player.h"
#include "system.h"
#include "test_support.h"

namespace {

class PondtrailPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_test_assets();
        clear_buttons();
        water = new Water(back_pic);
        player = new Player;
        SDL_FillRect(screen, nullptr, 0);
    }
    void TearDown() override {
        delete player;
        player = nullptr;
        delete water;
        water = nullptr;
        clear_buttons();
        free_test_assets();
    }
    static void hold(std::initializer_list<int> buttons) {
        for (uint8_t& flag : button_held)
            flag = 0;
        for (int b : buttons)
            button_held[b] = 1;
    }
    static bool water_still() {
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 48; ++j)
                if (water->buffers[0][i][j] != 0)
                    return false;
        return true;
    }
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

TEST_F(PondtrailPlayerTest, NewPlayerStartsAtRestAboveTheBottomWithItsTrail) {
    EXPECT_EQ(player->x, 160);
    EXPECT_EQ(player->y, 240 - 2 * 16);
    EXPECT_EQ(player->vx, 0.0f);
    EXPECT_EQ(player->dead, 0);
    EXPECT_EQ(player->top_speed, 8);
    uint32_t accel_bits;
    uint32_t friction_bits;
    std::memcpy(&accel_bits, &player->accel, 4);
    std::memcpy(&friction_bits, &player->friction, 4);
    EXPECT_EQ(accel_bits, 0x3F4CCCCDu);
    EXPECT_EQ(friction_bits, 0x3F7D70A4u);
    int count = 0;
    TrailNode* last = nullptr;
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        EXPECT_EQ(node->prev, last);
        EXPECT_EQ(node->x, 160);
        EXPECT_EQ(node->y, 208);
        EXPECT_EQ(node->drawn, 0);
        last = node;
        ++count;
    }
    EXPECT_EQ(count, 101);
}

TEST_F(PondtrailPlayerTest, HoldingRightReachesTopSpeedInThe11thFrame) {
    hold({kPadRight});
    player_update();
    EXPECT_FLOAT_EQ(player->vx, 0.792f);
    int first_fast = 1;
    while (player->vx < 8.0f) {
        player->x = 160;  // keep it away from the edge
        player_update();
        ++first_fast;
    }
    EXPECT_EQ(first_fast, 11);
    EXPECT_NEAR(player->vx, 8.289f, 0.0005f);
    for (int f = 0; f < 200; ++f) {
        player->x = 160;
        player_update();
        EXPECT_GE(player->vx, 7.92f - 1e-4f);
        EXPECT_LE(player->vx, 8.72f + 1e-4f);
        EXPECT_LE(player->vx, (8.0f + 0.8f) * 0.99f);
    }
}

TEST_F(PondtrailPlayerTest, LeftAndRightTogetherCancelOut) {
    hold({kPadLeft, kPadRight});
    for (int f = 0; f < 5; ++f)
        player_update();
    EXPECT_EQ(player->vx, 0.0f);
    EXPECT_EQ(player->x, 160);
}

TEST_F(PondtrailPlayerTest, ADiagonalAddsOnBothAxesAtOnce) {
    hold({kPadUpLeft});
    for (int f = 0; f < 30; ++f) {
        player->x = 160;
        player->y = 120;
        player_update();
    }
    EXPECT_LT(player->vx, -7.9f);
    EXPECT_EQ(player->vx, player->vy);
    hold({kPadUpLeft, kPadUp, kPadLeft});  // one step per axis, however many buttons say so
    const float before = player->vx;
    player->x = 160;
    player->y = 120;
    player_update();
    EXPECT_FLOAT_EQ(player->vx, before > -8.0f ? (before - 0.8f) * 0.99f : before * 0.99f);
}

TEST_F(PondtrailPlayerTest, SlowLeftwardVelocityDoesNotMoveButTheSameRightwardDoes) {
    hold({kPadLeft});
    player_update();  // vx -0.792 truncates to 0
    EXPECT_EQ(player->x, 160);
    player->vx = 0;
    hold({kPadRight});
    player_update();  // +0.792 rounds to 1
    EXPECT_EQ(player->x, 161);
}

TEST_F(PondtrailPlayerTest, EdgesHoldThePlayerAndStopThatAxis) {
    struct Case {
        int x, y;
        float vx, vy;
        int to_x, to_y;
        bool vx_zero, vy_zero;
    };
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
        EXPECT_EQ(player->x, c.to_x) << c.x << "," << c.y;
        EXPECT_EQ(player->y, c.to_y) << c.x << "," << c.y;
        EXPECT_EQ(player->vx == 0.0f, c.vx_zero) << c.x << "," << c.y;
        EXPECT_EQ(player->vy == 0.0f, c.vy_zero) << c.x << "," << c.y;
    }
}

TEST_F(PondtrailPlayerTest, DrawnTrailNodesAre2And7UpTo97) {
    hold({});
    player_update();
    std::vector<int> expected;
    for (int k = 2; k <= 97; k += 5)
        expected.push_back(k);
    EXPECT_EQ(drawn_nodes(), expected);
    EXPECT_EQ(expected.size(), 20u);
}

TEST_F(PondtrailPlayerTest, NodeKHoldsThePlayersPositionOfKFramesAgo) {
    std::vector<std::pair<int, int>> history;  // position after each frame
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
        EXPECT_EQ(node->x, history[last - k].first) << "node " << k;
        EXPECT_EQ(node->y, history[last - k].second) << "node " << k;
    }
}

TEST_F(PondtrailPlayerTest, StandingStillPutsEveryDrawnNodeUnderThePlayer) {
    hold({});
    for (int f = 0; f < 98; ++f)
        player_update();
    for (TrailNode* node = player->trail->first; node != nullptr; node = node->next) {
        if (!node->drawn)
            continue;
        EXPECT_EQ(node->x, player->x);
        EXPECT_EQ(node->y, player->y);
    }
}

TEST_F(PondtrailPlayerTest, SlowPlayerDoesNotDisturbTheWater) {
    hold({kPadRight});
    player_update();  // 0.792 px per frame
    EXPECT_TRUE(water_still());
    player->vx = 0.99f;  // moves a pixel, yet stays below 1 after friction
    hold({});
    player_update();
    EXPECT_TRUE(water_still());
}

TEST_F(PondtrailPlayerTest, MovingPlayerDisturbsItsCellAndTheDrawnNodes) {
    // Walk the player down the screen so that the trail stretches behind it.
    player->y = 20;
    hold({kPadDown});
    for (int f = 0; f < 12; ++f)
        player_update();
    ASSERT_GE(player->vy, 1.0f);
    EXPECT_EQ(water->buffers[0][player->x / 5][player->y / 5], 1500);
    TrailNode* node2 = player->trail->first->next->next;
    ASSERT_EQ(node2->drawn, 1);
    ASSERT_NE(node2->y / 5, player->y / 5);
    EXPECT_EQ(water->buffers[0][node2->x / 5][node2->y / 5], 500);
}

TEST_F(PondtrailPlayerTest, PlayerAndDrawnNodesAreDrawn) {
    player->y = 100;
    hold({});
    player_update();
    EXPECT_EQ(screen_pixel(160, 100), screen_colour(240, 240, 240));
    SDL_FillRect(screen, nullptr, 0);
    // Two frames after the player left (160, 100), node 2 is drawn there.
    player->x = 40;
    for (int f = 0; f < 2; ++f)
        player_update();
    EXPECT_EQ(screen_pixel(160, 100), screen_colour(40, 240, 40));
    EXPECT_EQ(screen_pixel(40, 100), screen_colour(240, 240, 240));
}

TEST_F(PondtrailPlayerTest, DeathRingFrameZeroLiesTwoPixelsFromTheCentreFirstBelow) {
    SDL_Surface* dot = make_picture(1, 1, 250, 250, 0);
    draw_death_ring(dot, 100, 100, 0);
    const uint32_t on = screen_colour(250, 250, 0);
    EXPECT_EQ(screen_pixel(100, 100), on);
    EXPECT_EQ(screen_pixel(100, 102), on);  // angle 0: straight below
    // With pi taken as 3.14159 and truncation toward zero: 90 degrees lands 1.99999 to the
    // right (x 101), 180 degrees at y 98, and 270 degrees a hair above the centre line, at
    // (98, 99).
    EXPECT_EQ(screen_pixel(101, 100), on);
    EXPECT_EQ(screen_pixel(102, 100), 0u);
    EXPECT_EQ(screen_pixel(100, 98), on);
    EXPECT_EQ(screen_pixel(98, 99), on);
    EXPECT_EQ(screen_pixel(98, 100), 0u);
    EXPECT_EQ(screen_pixel(100, 103), 0u);
    SDL_FreeSurface(dot);
}

TEST_F(PondtrailPlayerTest, DeathRingGrowsBy2AndTurnsBy6DegreesPerFrame) {
    SDL_Surface* dot = make_picture(1, 1, 250, 250, 0);
    const uint32_t on = screen_colour(250, 250, 0);
    draw_death_ring(dot, 100, 100, 5);      // radius 12, first copy at 30 degrees: (106, 110)
    EXPECT_EQ(screen_pixel(105, 110), on);  // 100 + 12 sin(30 deg) = 105.99999 -> 105
    EXPECT_EQ(screen_pixel(100, 112), 0u);
    SDL_FreeSurface(dot);
}

TEST_F(PondtrailPlayerTest, PlayerDeathLasts14FramesWithFivePictures) {
    player->dead = 1;
    player->x = 100;
    player->y = 100;
    for (int f = 0; f < 14; ++f) {
        SDL_FillRect(screen, nullptr, 0);
        player_death_update();
        const int picture = f < 12 ? f / 3 : 4;
        EXPECT_EQ(screen_pixel(100, 100),
                  screen_colour(8, static_cast<uint8_t>(100 + 30 * picture), 8))
            << "frame " << f;
        EXPECT_EQ(player->death_frame, f + 1);
    }
    for (int f = 0; f < 5; ++f) {
        SDL_FillRect(screen, nullptr, 0);
        player_death_update();
        EXPECT_EQ(screen_pixel(100, 100), 0u);
    }
    EXPECT_EQ(player->death_frame, 14);
}

}  // namespace
