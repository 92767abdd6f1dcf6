/*
 * Drives the menu, the credits and the score screens on a fake clock and fake frames, so their
 * loops run without real waiting. Input arrives by three routes: key_state written directly for
 * held directions, events pushed onto the SDL queue for presses, and a warped pointer. Results are
 * read back as the chosen item, the cursor position, the frame and flip counts, and
 * quit_requested. Input state outlives a single call, so the table-driven input tests clear it
 * before each case.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "assets.h"
#include "credits.h"
#include "input.h"
#include "menu.h"
#include "quindo_test_support.h"
#include "scores.h"
#include "system.h"
#include "tests/support/close_button.h"
#include "text.h"

namespace {

class QuindoMenu : public ::testing::Test {
protected:
    // Fonts are loaded here because the credits are measured and drawn with small_font. Installing
    // the fakes also zeroes their counters, so the frame counts below start from 0.
    void SetUp() override {
        start_test_game(true);
        FakeClock::install();
        FakeFrames::install();
    }
    void TearDown() override { stop_test_game(); }
};

// Edges count as touching. The cursor at x 72 meets e1's right edge (40 + 32) and selects it,
// while x 73 misses; at (20, 20) its far corner lands exactly on (40, 40).
TEST_F(QuindoMenu, TheTouchedItemIsSelectedAndTheHighestWins) {
    // The cursor is 20 x 20; items: e1 (40, 40) 32x32, e2 (247, 40) 48x24, e3 (40, 167) 24x36,
    // e4 (226, 187) 48x14.
    const struct {
        int x, y;
        int selection;
    } cases[] = {
        {149, 108, kChoiceNone},                           // the start
        {72, 60, kChoicePlay},                             // touching e1's right edge
        {73, 60, kChoiceNone},     {20, 20, kChoicePlay},  // corner to corner
        {227, 40, kChoiceScores},                          // touching e2's left edge
        {50, 203, kChoiceCredits}, {230, 201, kChoiceQuit}, {240, 64, kChoiceScores},
    };
    for (const auto& c : cases) {
        MenuCursor cursor;
        cursor.x = c.x;
        cursor.y = c.y;
        EXPECT_EQ(c.selection, menu_selection(cursor)) << c.x << "," << c.y;
    }
    // A block touching two items selects the higher-numbered one.
    SDL_FreeSurface(enemy_sprites[0]);
    // The old sprite is freed first because teardown frees only what the array holds by then. The
    // new e1 spans y 40 to 180 and e3 starts at 167, so a cursor covering y 150 to 170 touches
    // both.
    enemy_sprites[0] = make_block(32, 140, 1, 2, 3);  // e1 reaching down to e3
    MenuCursor both;
    both.x = 50;
    both.y = 150;
    EXPECT_EQ(kChoiceCredits, menu_selection(both));
}

// The limit is tested before the step, not after it: from y 1 the cursor still moves and ends at
// -1, and from y 220 it ends at 222. At 221 its lower edge would already be past 240, so it stays.
TEST_F(QuindoMenu, TheCursorMovesTwoPixelsAndStopsAtTheEdges) {
    const struct {
        const char* what;
        int key;
        int x, y;
        int x_after, y_after;
    } cases[] = {
        {"up", SDLK_UP, 149, 108, 149, 106},
        {"up at 0", kPadUp, 149, 0, 149, 0},
        {"up from 1", kPadUpLeft, 1, 1, -1, -1},
        {"down at 220", SDLK_DOWN, 10, 220, 10, 222},
        {"down at 221", SDLK_DOWN, 10, 221, 10, 221},
        {"right at 300", kPadDownRight, 300, 10, 302, 12},
        {"right at 301", SDLK_RIGHT, 301, 10, 301, 10},
        {"left", kPadLeft, 10, 10, 8, 10},
    };
    for (const auto& c : cases) {
        clear_input();
        // A held key is set without an event, so the cursor moves but nothing is confirmed and
        // menu_input returns false.
        key_state[c.key] = 1;
        MenuCursor cursor;
        cursor.x = c.x;
        cursor.y = c.y;
        EXPECT_FALSE(menu_input(cursor));
        EXPECT_EQ(c.x_after, cursor.x) << c.what;
        EXPECT_EQ(c.y_after, cursor.y) << c.what;
    }
}

// The desktop window's close button leaves the credits and score screens at once (the menu then
// ends the program) and ends the menu.
TEST_F(QuindoMenu, TheWindowsCloseButtonLeavesEveryScreenAndEndsTheMenu) {
    // One press serves all three screens: the quit request persists, so the credits and the scores
    // draw one frame each and the menu none.
    press_close_button();
    show_credits();
    EXPECT_EQ(1, FakeFrames::frames);
    show_scores();
    EXPECT_EQ(2, FakeFrames::frames);
    EXPECT_EQ(1, quit_requested);
    run_menu();  // returns before drawing
    EXPECT_EQ(2, FakeFrames::frames);
}

TEST_F(QuindoMenu, EscQuitsAndAConfirmIsReported) {
    MenuCursor cursor;
    push_key(SDLK_ESCAPE, true);
    menu_input(cursor);
    EXPECT_EQ(1, quit_requested);
    // The confirm is still reported although the quit request from ESC is already set.
    push_mouse_button(1, true);
    EXPECT_TRUE(menu_input(cursor));
}

TEST_F(QuindoMenu, QuitWithoutTheConsolesMenuProgramEndsTheLoopAndDrawsNothingMore) {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 256));
    // The cursor's 20 x 20 block at (230, 195) overlaps e4, which spans y 187 to 201, and no other
    // item.
    SDL_WarpMouse(230, 195);  // the pointer onto the Quit block
    // The hook runs inside the first frame wait, so the confirm can only be read after the first
    // frame has been shown.
    FakeFrames::on_frame = [](int frame) {
        if (frame == 1)
            push_key(SDLK_d, true);
    };
    run_menu();
    // The fake console menu returns -1 and control comes back, so the loop has to end through
    // quit_requested.
    EXPECT_EQ(1, FakeFrames::console_menu_runs);
    EXPECT_EQ(1, quit_requested);
    EXPECT_EQ(2, FakeFrames::flips) << "no frame after the quit";
    EXPECT_EQ(nullptr, player_sprite) << "released";
    EXPECT_EQ(nullptr, small_font);
    quit_to_menu();  // what main does next
    EXPECT_EQ(1, FakeFrames::console_menu_runs) << "the release runs once";
}

// The cases that expect false show that a press alone is not enough to leave: START, 'x' and up
// keep the screen open.
TEST_F(QuindoMenu, CreditsAndScoresAreLeftByTheirButtonsAndMouseSharesUpLeft) {
    const struct {
        const char* what;
        bool pad;
        int number;
        bool leaves;
    } cases[] = {
        {"'d'", false, SDLK_d, true},
        {"pad B", true, kPadB, true},
        {"the stick", true, kPadStickPressed, true},
        {"pad up-left", true, kPadUpLeft, true},
        {"'s'", false, SDLK_s, true},
        {"pad X", true, kPadX, true},
        {"ESC", false, SDLK_ESCAPE, true},
        {"START", true, kPadStart, false},
        {"'x'", false, SDLK_x, false},
        {"up", false, SDLK_UP, false},
    };
    for (const auto& c : cases) {
        clear_input();
        if (c.pad)
            push_button(c.number, true);
        else
            push_key(static_cast<SDLKey>(c.number), true);
        EXPECT_EQ(c.leaves, leave_screen_input()) << c.what;
    }
    clear_input();
    push_mouse_button(1, true);
    EXPECT_TRUE(leave_screen_input()) << "the left mouse button";
}

TEST_F(QuindoMenu, CreditLinesFitTheScreenAndKeepTheGamesOwnWords) {
    EXPECT_STREQ("CODED IN 2 HOURS 45 MINUTES AS", kCreditLines[2]);
    EXPECT_STREQ("FIX THEM IF PEOPLE LIKE THE GAME :)", kCreditLines[5]);
    for (const char* line : kCreditLines) {
        int w = 0;
        int h = 0;
        // Text starts at x 10, so a line may be at most 310 pixels wide to end within the
        // 320-pixel screen.
        TTF_SizeText(small_font, line, &w, &h);
        EXPECT_LE(10 + w, 320) << line;
    }
    // Cleared to black so that any lit pixel found afterwards was drawn by draw_credits.
    SDL_FillRect(screen, nullptr, 0);
    draw_credits();
    EXPECT_TRUE(any_lit(10, 60, 100, 8)) << "the author's line";
    EXPECT_TRUE(any_lit(10, 130, 100, 8)) << "the last line";
    EXPECT_FALSE(any_lit(0, 150, 320, 90));
}

}  // namespace
