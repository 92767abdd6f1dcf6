/*
 * Exercises a single frame of play by setting the game's globals, calling level_step() and reading
 * back what changed. The deciding input is survivor: when it equals player_frog the level counts
 * as won, while -1 or another frog's index lets play go on. A return of 1 means the game continues
 * and 0 that it has ended. The level table is checked first, since the later tests expect its frog
 * counts and lines after an advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "input.h"
#include "level_table.h"
#include "message_log.h"
#include "pad_events.h"
#include "platform/pad_buttons.h"
#include "sprite_types.h"
#include "topten.h"

namespace {

// The log is a ring whose newest entry sits at message_log_head, so the walk runs from there to
// the end of the array and then wraps to index 0. With head 2 the order is 2, 3, up to the last
// slot, then 0 and 1. Entries with a timeout of 0 are skipped as not showing.
std::vector<std::string> shown_lines_newest_first() {
    std::vector<std::string> lines;
    auto add = [&](int i) {
        if (message_log[i].timeout != 0)
            lines.push_back(message_log[i].text);
    };
    for (int i = message_log_head; i < kMessageLogLines; ++i)
        add(i);
    for (int i = 0; i < message_log_head && i < kMessageLogLines; ++i)
        add(i);
    return lines;
}

TEST(LevelTable, FrogCountsAndLinesOfTheEightLevels) {
    const struct {
        int level;
        int16_t frogs;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 2, {}},
        {2, 3, {"threes company"}},
        {3, 4, {"fours a crowd"}},
        {4, 5, {"take the fifth"}},
        {5, 7, {"lucky seven"}},
        {6, 8, {"octowussy"}},
        {7, 10, {"top ten"}},
        {8, 6, {"no friendly fire", "six six sixpack"}},
    };
    for (const auto& c : cases) {
        const LevelEntry* entry = level_entry(c.level);
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(c.frogs, entry->frog_count) << c.level;
        // Must be fatal: the loop below indexes c.lines by the entry's own count and would run
        // past the vector if the two differed.
        ASSERT_EQ(static_cast<int>(c.lines.size()), entry->line_count);
        for (int i = 0; i < entry->line_count; ++i)
            EXPECT_EQ(c.lines[i], entry->lines[i]);
    }
    EXPECT_EQ(nullptr, level_entry(0));
    EXPECT_EQ(nullptr, level_entry(9));
}

class LevelStepTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        screen = surface();
    }
};

TEST_F(LevelStepTest, NormalFrameDrawsAndLeavesThePanelClip) {
    survivor = -1;
    message_log_add("HELLO");
    EXPECT_EQ(1, level_step());
    // 185 + 55 = 240, so the clip left behind is the bottom strip, and the pixel probed at y = 230
    // lies inside it.
    EXPECT_EQ(185, clip_rect.y);
    EXPECT_EQ(55, clip_rect.h);
    EXPECT_EQ(fixture::kPanelColour, fixture::pixel_at(surface(), 10, 230));
    EXPECT_EQ(1, level_number);
    panel_visible = 0;
    // Wipes the panel drawn by the first step, which would otherwise still be found at that pixel.
    SDL_FillRect(surface(), nullptr, 0);
    level_step();
    EXPECT_EQ(0, fixture::pixel_at(surface(), 10, 230));
}

TEST_F(LevelStepTest, WonLevelAdvancesWithoutDrawing) {
    survivor = player_frog;
    message_log_add("old");
    EXPECT_EQ(1, level_step());
    EXPECT_EQ(2, level_number);
    EXPECT_EQ(3, frog_count);
    EXPECT_EQ(55, frame_delay);
    // "old" is gone, so advancing empties the log before adding its own lines.
    EXPECT_EQ((std::vector<std::string>{"advancing to next level", "threes company"}),
              shown_lines_newest_first());
    EXPECT_EQ(0, fixture::pixel_at(surface(), 10, 230));  // nothing drawn in that frame
}

TEST_F(LevelStepTest, LevelEightEntryAddsBothLines) {
    level_number = 7;
    survivor = player_frog;
    level_step();
    EXPECT_EQ(8, level_number);
    EXPECT_EQ(6, frog_count);
    // Newest first reverses the table order: "no friendly fire" was added before "six six
    // sixpack".
    EXPECT_EQ((std::vector<std::string>{"advancing to next level", "six six sixpack",
                                        "no friendly fire"}),
              shown_lines_newest_first());
}

// survivor is set once and still holds after each step, so three steps go from level 1 to 4.
TEST_F(LevelStepTest, WhilePausedASurvivingPlayerAdvancesEveryFrame) {
    survivor = player_frog;
    paused = 1;
    level_step();
    level_step();
    level_step();
    EXPECT_EQ(4, level_number);
}

TEST_F(LevelStepTest, WinningLevelEightEndsWithTheClockAsTheTime) {
    level_number = 8;
    survivor = player_frog;
    frame_ticks = 123456;
    frog_table[0].frogs_used = 4;
    EXPECT_EQ(0, level_step());
    EXPECT_EQ(9, level_number);
    EXPECT_EQ(123456u, current_entry.time);
    EXPECT_EQ(4, current_entry.frogs_used);
    EXPECT_EQ(240, clip_rect.h);
}

// The button press leaves level_number at 2, and the win handled by the next step adds one, giving
// level 3 and its 4 frogs.
TEST_F(LevelStepTest, StartAtLevelEightSendsTheGameToLevelThree) {
    level_number = 8;
    frog_count = 6;
    survivor = -1;
    push_pad_button(kPadStart);
    game_input();
    EXPECT_EQ(player_frog, survivor);
    EXPECT_EQ(2, level_number);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(kStateReset, frog_table[i].state) << i;
    EXPECT_EQ(1, level_step());
    EXPECT_EQ(3, level_number);
    EXPECT_EQ(4, frog_count);
    EXPECT_EQ((std::vector<std::string>{"advancing to next level", "fours a crowd"}),
              shown_lines_newest_first());
}

TEST_F(LevelStepTest, AnEnemyAsLastSurvivorKeepsThePlayGoing) {
    survivor = 1;
    EXPECT_EQ(1, level_step());
    EXPECT_EQ(1, level_number);
}

}  // namespace
