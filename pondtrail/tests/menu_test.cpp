#include <gtest/gtest.h>

#include "assets.h"
#include "buttons.h"
#include "game_fixture.h"
#include "menu.h"
#include "system.h"

namespace {

// Setting up and moving a menu needs no screen or picture, only the button height; the tests
// of drawing make the pictures (with_pictures).
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        use_test_picture_sizes();
        clear_button_flags();
    }
    void TearDown() override {
        clear_button_flags();
        free_test_assets();
    }
    // The test pictures and a black screen, for the tests of drawing.
    static void with_pictures() {
        make_test_assets();
        SDL_FillRect(screen, nullptr, 0);
    }
    // One frame of the menu with these flags.
    static void frame(Menu& menu, bool up, bool down, uint8_t any) {
        button_held[kPadUp] = up;
        button_held[kPadDown] = down;
        any_button = any;
        menu.update();
    }
};

TEST_F(MenuTest, SetupStacksOneButtonPerLabelUpToTheFirstNull) {
    Menu menu;
    menu.setup(160, 120, "CONTINUE", "EXIT");
    ASSERT_EQ(2, menu.count);
    EXPECT_EQ(120, menu.buttons[0].y);
    EXPECT_EQ(120 + 24 + 5, menu.buttons[1].y);
    EXPECT_EQ(160, menu.buttons[1].x);
    EXPECT_EQ(1, menu.buttons[1].index);
    EXPECT_STREQ("EXIT", menu.buttons[1].label);
    menu.setup(10, 20, "PLAY", nullptr, "LATER", "LATER");
    EXPECT_EQ(1, menu.count);
    menu.setup(10, 20, "A", "B", "C", "D", "E");
    EXPECT_EQ(5, menu.count);
    EXPECT_EQ(20 + 4 * 29, menu.buttons[4].y);
}

TEST_F(MenuTest, ANewMenuIgnoresDirectionsUntilNoButtonIsPressed) {
    Menu menu;
    menu.setup(160, 120, "PLAY", "SCORES", "OPTIONS", "EXIT");
    frame(menu, false, true, 1);
    EXPECT_EQ(0, menu.selected);
    frame(menu, false, true, 0);  // the last event was a release: the latch clears, DOWN acts
    EXPECT_EQ(1, menu.selected);
    frame(menu, false, true, 1);  // held on: latched
    EXPECT_EQ(1, menu.selected);
}

TEST_F(MenuTest, SetupKeepsTheLatchAndResetsTheSelection) {
    Menu menu;
    menu.setup(160, 120, "A", "B", "C");
    frame(menu, false, true, 0);
    EXPECT_EQ(1, menu.selected);
    EXPECT_EQ(1, menu.latch);
    menu.setup(160, 120, "A", "B");
    EXPECT_EQ(0, menu.selected);
    EXPECT_EQ(1, menu.latch);
}

TEST_F(MenuTest, SelectionDoesNotWrapAndUpAtTheTopLeavesTheLatchClear) {
    Menu menu;
    menu.setup(160, 120, "A", "B");
    frame(menu, true, true, 0);  // UP at the top does nothing, so DOWN still acts
    EXPECT_EQ(1, menu.selected);
    frame(menu, false, true, 0);
    EXPECT_EQ(1, menu.selected);
    EXPECT_EQ(0, menu.latch);
    frame(menu, true, false, 0);
    EXPECT_EQ(0, menu.selected);
}

TEST_F(MenuTest, DrawReturnsTheSelectionAndShowsTheSelectedButtonPressed) {
    with_pictures();
    Menu menu;
    menu.setup(160, 120, "A", "B");
    menu.selected = 1;
    EXPECT_EQ(1, menu.draw());
    // Button 0 is up (grey), button 1 down (orange); the labels in font1 and font2.
    EXPECT_EQ(screen_colour(96, 96, 96), screen_pixel(115, 110));
    EXPECT_EQ(screen_colour(200, 120, 40), screen_pixel(115, 139));
    const SDL_Color a = glyph_colour('A' - 33, kFont1Blue);
    const SDL_Color b = glyph_colour('B' - 33, kFont2Blue);
    EXPECT_EQ(screen_colour(a.r, a.g, a.b), screen_pixel(156, 116));
    EXPECT_EQ(screen_colour(b.r, b.g, b.b), screen_pixel(156, 145));
}

TEST_F(MenuTest, ButtonDrawReturnsItsIndexOnlyWhenSelected) {
    with_pictures();
    Button button(3, 50, 50, nullptr);
    EXPECT_EQ(-1, button.draw(2));
    EXPECT_EQ(3, button.draw(3));
    Button plain;
    EXPECT_EQ(0, plain.x);
    EXPECT_EQ(0, plain.index);
}

TEST_F(MenuTest, MenuWithoutButtonsDrawsNothingAndReturnsMinusOne) {
    Menu menu;
    EXPECT_EQ(-1, menu.draw());
    menu.setup(160, 120);
    EXPECT_EQ(0, menu.count);
    EXPECT_EQ(-1, menu.draw());
    frame(menu, false, true, 0);
    EXPECT_EQ(0, menu.selected);
}

}  // namespace
