/*
 * Checks the radar and bar arithmetic on its own, then draws the panel and the dead-player overlay
 * onto a surface and reads single pixels back. The drawing tests share a fixture that loads the
 * game and puts frog 0, the player, at 1300, 500. They change globals such as the frog table,
 * weapon and shots, call the draw function, and only then look at pixels or at globals the draw
 * may have corrected.
 */
#include <gtest/gtest.h>

#include "dead_overlay.h"
#include "framework/keypad_direction.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "panel.h"
#include "shots.h"
#include "sprite_types.h"

using fixture::pixel_at;

namespace {

// Positions fall into cells 51 units wide, and the player's cell is shown at column 25. The
// shorter way round the map counts: for a player in cell 39, cell 1 lies 12 cells to the right
// across the seam, so it gets column 25 + 12 = 37.
TEST(Radar, ColumnsWrapTheMapAsFiftyColumns) {
    struct Case {
        int x, player_x, column;
    } cases[] = {
        {1300, 1300, 25},                    // pr 25: the player's own column
        {2550, 1300, 50}, {0, 1300, 0},      // pr 25: column c
        {100, 2000, 37},  {2500, 2000, 35},  // pr 39: 1 - 39 + 75, 49 - 39 + 25
        {2000, 2000, 25}, {714, 2000, 50},   // pr 39, c 14 = pr - 25: not above it, 14 - 39 + 75
        {765, 2000, 1},                      // c 15 > 14: 15 - 39 + 25
        {0, 0, 25},       {1275, 0, 50},     // pr 0, c 25 is not above 25: c + 25
        {1326, 0, 1},                        // pr 0, c 26 > 25: 26 - 0 - 25
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.column, radar_column(c.x, c.player_x)) << c.x << " " << c.player_x;
    }
}

// One row stands for 36 units, counted from the player's row 213. Truncation makes 35 above give 0
// rows, where rounding down would give 212.
TEST(Radar, RowsDivideTowardZero) {
    EXPECT_EQ(213, radar_row(500, 500));
    EXPECT_EQ(212, radar_row(460, 500));  // 40 above
    EXPECT_EQ(218, radar_row(700, 500));  // 200 below
    EXPECT_EQ(209, radar_row(350, 500));  // 150 above: off the radar
    EXPECT_EQ(213, radar_row(465, 500));  // 35 above rounds toward zero
}

// A bar pixel stands for 200 ammo or 400 energy, and a part pixel is dropped: 11996 / 400 gives
// 29.
TEST(Bars, WidthsByWholeNumberDivision) {
    EXPECT_EQ(0, ammo_bar_width(199));
    EXPECT_EQ(1, ammo_bar_width(200));
    EXPECT_EQ(29, ammo_bar_width(5998));
    EXPECT_EQ(29, energy_bar_width(11996));
    EXPECT_EQ(0, energy_bar_width(399));
}

class PanelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        // A null rectangle lifts any clipping, so the pixels read later can be drawn wherever they
        // lie.
        SDL_SetClipRect(surface(), nullptr);
        frog_table[0].x = 1300;
        frog_table[0].y = 500;
        frog_table[0].state = kStateStanding;
    }
};

TEST_F(PanelTest, WeaponWrapsIntoRangeAndIsShown) {
    struct Case {
        int16_t before, after;
        uint8_t colour;
    } cases[] = {{-1, 2, 222}, {3, 0, 220}, {1, 1, 221}};
    for (const Case& c : cases) {
        weapon = c.before;
        // Drawing writes the wrapped weapon back to the global, and the pixel's colour is 220 plus
        // that weapon.
        panel_draw(surface());
        EXPECT_EQ(c.after, weapon);
        EXPECT_EQ(c.colour, pixel_at(surface(), 28, 204));
    }
}

TEST_F(PanelTest, OddFireFlagAndMoveModeAreResetAndNotDrawn) {
    fire_flag = 5;
    move_mode = 7;
    // This one draw resets both values yet leaves the hands out; valid values are needed before a
    // hand appears.
    panel_draw(surface());
    EXPECT_EQ(0, fire_flag);
    EXPECT_EQ(3, move_mode);
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 70, 195));   // no fire hand
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 215, 195));  // no move hand
    fire_flag = 1;
    move_mode = 2;
    panel_draw(surface());
    EXPECT_EQ(fixture::kHandsColour, pixel_at(surface(), 95, 196));
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 70, 195));
    EXPECT_EQ(fixture::kHandsColour, pixel_at(surface(), 186, 193));
}

TEST_F(PanelTest, BarsFollowThePlayersAmmoAndEnergy) {
    frog_table[0].ammo = 200;
    frog_table[0].energy = 11996;
    panel_draw(surface());
    EXPECT_EQ(139, pixel_at(surface(), 271, 204));
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 272, 204));
    EXPECT_EQ(228, pixel_at(surface(), 303, 227));
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 304, 227));
    frog_table[0].ammo = 0;
    frog_table[0].energy = -5;
    // The second draw must also repaint the panel under the old bars, or the pixel at 271 would
    // keep its ammo colour.
    panel_draw(surface());
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 271, 204));
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 275, 224));
}

// Radar column 0 lies at x 134, so the player's column 25 is pixel 159.
TEST_F(PanelTest, RadarShowsFrogsByStateAndHidesDeadEnemies) {
    frog_count = 4;
    frog_table[1].x = 1300 + 51 * 3;  // column 28
    frog_table[1].y = 500 + 72;       // row 215
    frog_table[1].state = kStateHitBySpit;
    frog_table[1].team = 255;
    frog_table[2].x = 1300 + 51 * 6;  // column 31
    frog_table[2].y = 500;
    frog_table[2].state = kStateDead;
    frog_table[2].team = 255;
    frog_table[3].x = 1300 - 51 * 2;  // column 23
    frog_table[3].y = 500 - 150;      // row 209: off the radar
    frog_table[3].state = kStateStanding;
    panel_draw(surface());
    EXPECT_EQ(211, pixel_at(surface(), 159, 213));                         // the player
    EXPECT_EQ(213, pixel_at(surface(), 134 + 28, 215));                    // state 11
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 134 + 31, 213));  // dead enemy: no dot
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 134 + 23, 209));
}

// Unlike a dead enemy, a dead player stays on the radar, in the same colour as when standing.
TEST_F(PanelTest, DeadPlayerGetsThePlainDot) {
    frog_table[0].state = kStateDead;
    panel_draw(surface());
    EXPECT_EQ(211, pixel_at(surface(), 159, 213));
}

TEST_F(PanelTest, RadarShowsLiveShotsWithoutAColumnTest) {
    shots[0] = Shot{1300, 500 + 36, 0, 1, kLightning, kKeypadRight, 0, 0, 5};
    // One cell right of the player: 1351 / 51 is cell 26, so pixel 134 + 26 = 160.
    shots[1] = Shot{1300 + 51, 500, 0, 1, kSpitLive, kKeypadRight, 0, 0, 5};
    shots[2] = Shot{1300 + 102, 500, 0, 1, kSpitFlight, kKeypadRight, 0, 0, 5};  // not shown
    panel_draw(surface());
    EXPECT_EQ(215, pixel_at(surface(), 159, 214));
    EXPECT_EQ(216, pixel_at(surface(), 160, 213));
    EXPECT_EQ(fixture::kPanelColour, pixel_at(surface(), 161, 213));
}

TEST_F(PanelTest, NothingIsDrawnWhilePanelIsOff) {
    panel_on = 0;
    panel_draw(surface());
    EXPECT_EQ(0, pixel_at(surface(), 10, 230));
}

TEST_F(PanelTest, OverlayBlinksHidden90Shown91WhileThePlayerIsDead) {
    frog_table[0].state = kStateDead;
    dead_overlay_counter = 0;
    std::vector<bool> shown;
    for (int frame = 0; frame < 400; ++frame) {
        // Without clearing every frame, an overlay drawn earlier would still be read as shown in
        // the hidden frames.
        SDL_FillRect(surface(), nullptr, 0);
        dead_overlay_draw(surface());
        shown.push_back(pixel_at(surface(), 110, 60) == fixture::kOverlayColour);
    }
    for (int frame = 0; frame < 90; ++frame)
        EXPECT_FALSE(shown[frame]) << frame;
    for (int frame = 90; frame < 181; ++frame)
        EXPECT_TRUE(shown[frame]) << frame;
    for (int frame = 181; frame < 271; ++frame)
        EXPECT_FALSE(shown[frame]) << frame;
    // The cycle is 90 + 91 = 181 frames, so the second showing starts at 181 + 90 = 271.
    EXPECT_TRUE(shown[271]);
}

// Draws while the player lives neither advance nor reset the counter, so the blink resumes where
// it stopped.
TEST_F(PanelTest, OverlayCounterWaitsWhileThePlayerLives) {
    frog_table[0].state = kStateDead;
    for (int frame = 0; frame < 50; ++frame)
        dead_overlay_draw(surface());
    frog_table[0].state = kStateStanding;
    for (int frame = 0; frame < 50; ++frame)
        dead_overlay_draw(surface());
    EXPECT_EQ(50, dead_overlay_counter);
}

}  // namespace
