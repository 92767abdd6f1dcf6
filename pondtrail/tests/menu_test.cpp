#include <gtest/gtest.h>

#include "assets.h"
#include "buttons.h"
#include "menu.h"
#include "system.h"
#include "test_support.h"

namespace {

class PondtrailMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        make_test_assets();
        clear_buttons();
        SDL_FillRect(screen, nullptr, 0);
    }
    void TearDown() override {
        clear_buttons();
        free_test_assets();
    }
    // One frame of the menu with these flags.
    static void frame(Menu& menu, bool up, bool down, uint8_t any) {
        button_held[kPadUp] = up;
        button_held[kPadDown] = down;
        any_button = any;
        menu.update();
    }
};

TEST_F(PondtrailMenuTest, SetupStacksOneButtonPerLabelUpToTheFirstNull) {
    Menu menu;
    menu.setup(160, 120, "CONTINUE", "EXIT");
    ASSERT_EQ(menu.count, 2);
    EXPECT_EQ(menu.buttons[0].y, 120);
    EXPECT_EQ(menu.buttons[1].y, 120 + 24 + 5);
    EXPECT_EQ(menu.buttons[1].x, 160);
    EXPECT_EQ(menu.buttons[1].index, 1);
    EXPECT_STREQ(menu.buttons[1].label, "EXIT");
    menu.setup(10, 20, "PLAY", nullptr, "LATER", "LATER");
    EXPECT_EQ(menu.count, 1);
    menu.setup(10, 20, "A", "B", "C", "D", "E");
    EXPECT_EQ(menu.count, 5);
    EXPECT_EQ(menu.buttons[4].y, 20 + 4 * 29);
}

TEST_F(PondtrailMenuTest, ANewMenuIgnoresDirectionsUntilNoButtonIsPressed) {
    Menu menu;
    menu.setup(160, 120, "PLAY", "SCORES", "OPTIONS", "EXIT");
    frame(menu, false, true, 1);
    EXPECT_EQ(menu.selected, 0);
    frame(menu, false, true, 0);  // the last event was a release: the latch clears, DOWN acts
    EXPECT_EQ(menu.selected, 1);
    frame(menu, false, true, 1);  // held on: latched
    EXPECT_EQ(menu.selected, 1);
}

TEST_F(PondtrailMenuTest, SetupKeepsTheLatchAndResetsTheSelection) {
    Menu menu;
    menu.setup(160, 120, "A", "B", "C");
    frame(menu, false, true, 0);
    EXPECT_EQ(menu.selected, 1);
    EXPECT_EQ(menu.latch, 1);
    menu.setup(160, 120, "A", "B");
    EXPECT_EQ(menu.selected, 0);
    EXPECT_EQ(menu.latch, 1);
}

TEST_F(PondtrailMenuTest, SelectionDoesNotWrapAndUpAtTheTopLeavesTheLatchClear) {
    Menu menu;
    menu.setup(160, 120, "A", "B");
    frame(menu, true, true, 0);  // UP at the top does nothing, so DOWN still acts
    EXPECT_EQ(menu.selected, 1);
    frame(menu, false, true, 0);
    EXPECT_EQ(menu.selected, 1);
    EXPECT_EQ(menu.latch, 0);
    frame(menu, true, false, 0);
    EXPECT_EQ(menu.selected, 0);
}

TEST_F(PondtrailMenuTest, DrawReturnsTheSelectionAndShowsTheSelectedButtonPressed) {
    Menu menu;
    menu.setup(160, 120, "A", "B");
    menu.selected = 1;
    EXPECT_EQ(menu.draw(), 1);
    // Button 0 is up (grey), button 1 down (orange); the labels in font1 and font2.
    EXPECT_EQ(screen_pixel(115, 110), screen_colour(96, 96, 96));
    EXPECT_EQ(screen_pixel(115, 139), screen_colour(200, 120, 40));
    const SDL_Color a = glyph_colour('A' - 33, kFont1Blue);
    const SDL_Color b = glyph_colour('B' - 33, kFont2Blue);
    EXPECT_EQ(screen_pixel(156, 116), screen_colour(a.r, a.g, a.b));
    EXPECT_EQ(screen_pixel(156, 145), screen_colour(b.r, b.g, b.b));
}

TEST_F(PondtrailMenuTest, ButtonDrawReturnsItsIndexOnlyWhenSelected) {
    Button button(3, 50, 50, nullptr);
    EXPECT_EQ(button.draw(2), -1);
    EXPECT_EQ(button.draw(3), 3);
    Button plain;
    EXPECT_EQ(plain.x, 0);
    EXPECT_EQ(plain.index, 0);
}

TEST_F(PondtrailMenuTest, MenuWithoutButtonsDrawsNothingAndReturnsMinusOne) {
    Menu menu;
    EXPECT_EQ(menu.draw(), -1);
    menu.setup(160, 120);
    EXPECT_EQ(menu.count, 0);
    EXPECT_EQ(menu.draw(), -1);
    frame(menu, false, true, 0);
    EXPECT_EQ(menu.selected, 0);
}

}  // namespace
