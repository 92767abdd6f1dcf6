// The title menu's logic: moving between PLAY, CREDIT and EXIT, the old_key latch, the credit
// line's scroll, and what PLAY and EXIT ask for.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "test_support.h"
#include "title_menu.h"

namespace {

Game fresh_title() {
    Game game;
    start_run(game);
    set_new_game(game);
    return game;
}

TEST(TitleMenu, UpAndDownMoveBetweenTheThreeItemsOnePressAtATime) {
    Game game = fresh_title();
    TitleMenu menu = title_menu_start();
    AudioCues audio;
    const Pad down = pad_with({kPadDown});
    const Pad up = pad_with({kPadUp});
    const Pad none;
    std::vector<int32_t> items;
    for (const Pad* pad : {&down, &down, &none, &down, &none, &down, &none, &up, &none, &up, &none,
                           &up, &none, &up}) {
        title_menu_input(menu, game, *pad, audio);
        title_menu_release(game, *pad);
        items.push_back(menu.item);
    }
    // A held button moves once; down on EXIT and up on PLAY change nothing.
    EXPECT_EQ((std::vector<int32_t>{2, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1}), items);
    EXPECT_EQ(4, audio.count(Sample::move));
    EXPECT_EQ(title_item_row(kItemPlay), menu.marker_row);
}

TEST(TitleMenu, ItemRows) {
    EXPECT_EQ(180, title_item_row(kItemPlay));
    EXPECT_EQ(198, title_item_row(kItemCredit));
    EXPECT_EQ(216, title_item_row(kItemExit));
}

TEST(TitleMenu, PlayReadiesTheFirstWorldsIntro) {
    for (int button : {kPadStart, kPadX}) {
        Game game = fresh_title();
        TitleMenu menu = title_menu_start();
        AudioCues audio;
        EXPECT_EQ(TitleAction::play, title_menu_input(menu, game, pad_with({button}), audio));
        EXPECT_EQ(kStateIntro, game.gamestate);
        EXPECT_EQ(1, game.play_ingame);
        EXPECT_EQ(1, game.old_key);
        EXPECT_EQ(1, audio.count(Sample::select));
        EXPECT_EQ(1, audio.halts());
    }
}

TEST(TitleMenu, ExitHaltsTheMusicAndAsksToLeave) {
    Game game = fresh_title();
    TitleMenu menu = title_menu_start();
    menu.item = kItemExit;
    AudioCues audio;
    EXPECT_EQ(TitleAction::exit, title_menu_input(menu, game, pad_with({kPadX}), audio));
    EXPECT_EQ(1, audio.count(Sample::select));
    EXPECT_EQ(1, audio.halts());
}

TEST(TitleMenu, AfterPlayEveryButtonIsIgnoredUntilAllFourAreReleased) {
    Game game = fresh_title();
    game.old_key = 1;  // left by the PLAY choice of the game before
    TitleMenu menu = title_menu_start();
    AudioCues audio;
    // START still held on return: nothing; releasing START while down is held keeps the latch.
    const Pad start_and_down = pad_with({kPadStart, kPadDown});
    EXPECT_EQ(TitleAction::none, title_menu_input(menu, game, start_and_down, audio));
    title_menu_release(game, start_and_down);
    title_menu_input(menu, game, pad_with({kPadDown}), audio);
    title_menu_release(game, pad_with({kPadDown}));
    EXPECT_EQ(kItemPlay, menu.item);
    EXPECT_EQ(1, game.old_key);
    // SELECT and the others do not hold the latch.
    title_menu_release(game, pad_with({kPadSelect, kPadLeft}));
    EXPECT_EQ(0, game.old_key);
    title_menu_input(menu, game, pad_with({kPadDown}), audio);
    EXPECT_EQ(kItemCredit, menu.item);
}

TEST(TitleMenu, TheCreditLineWaitsOffScreenUntilCreditStartsItFrom489) {
    Game game = fresh_title();
    TitleMenu menu = title_menu_start();
    for (int i = 0; i < 100; ++i)
        title_menu_scroll(menu);
    EXPECT_EQ(329, menu.credit_column);
    EXPECT_FALSE(menu.scrolling);
    menu.item = kItemCredit;
    AudioCues audio;
    title_menu_input(menu, game, pad_with({kPadStart}), audio);
    EXPECT_EQ(489, menu.credit_column);
    EXPECT_TRUE(menu.scrolling);
    title_menu_scroll(menu);
    EXPECT_EQ(488, menu.credit_column);
    // Chosen again, it starts over from 489.
    title_menu_release(game, Pad{});
    title_menu_input(menu, game, pad_with({kPadX}), audio);
    EXPECT_EQ(489, menu.credit_column);
}

TEST(TitleMenu, TheCreditLineComesBackAt329OnceItHasLeftOnTheLeft) {
    TitleMenu menu = title_menu_start();
    menu.scrolling = true;
    menu.credit_length = 10;
    menu.credit_column = -98;  // -98 + 90 = -8: still partly on screen
    title_menu_scroll(menu);
    EXPECT_EQ(-99, menu.credit_column);  // -9 is not below -9
    title_menu_scroll(menu);
    EXPECT_EQ(329, menu.credit_column);
}

TEST(TitleMenu, TheCreditLineUsesOnlyTheFontsCharacters) {
    const std::size_t length = std::strlen(kCreditLine);
    EXPECT_LT(length, 256u);
    for (std::size_t i = 0; i < length; ++i) {
        EXPECT_GE(kCreditLine[i], 32) << i;
        EXPECT_LE(kCreditLine[i], 95) << i;
    }
    EXPECT_NE(nullptr, std::strstr(kCreditLine, "ZORIKBLAST 1.0"));
}

}  // namespace
