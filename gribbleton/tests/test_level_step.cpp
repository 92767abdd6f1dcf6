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
#include "topten.h"

namespace {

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
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->frog_count, c.frogs) << c.level;
        ASSERT_EQ(entry->line_count, static_cast<int>(c.lines.size()));
        for (int i = 0; i < entry->line_count; ++i)
            EXPECT_EQ(entry->lines[i], c.lines[i]);
    }
    EXPECT_EQ(level_entry(0), nullptr);
    EXPECT_EQ(level_entry(9), nullptr);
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
    EXPECT_EQ(level_step(), 1);
    EXPECT_EQ(clip_rect.y, 185);
    EXPECT_EQ(clip_rect.h, 55);
    EXPECT_EQ(fixture::pixel_at(surface(), 10, 230), fixture::kPanelColour);
    EXPECT_EQ(level_number, 1);
    panel_visible = 0;
    SDL_FillRect(surface(), nullptr, 0);
    level_step();
    EXPECT_EQ(fixture::pixel_at(surface(), 10, 230), 0);
}

TEST_F(LevelStepTest, WonLevelAdvancesWithoutDrawing) {
    survivor = player_frog;
    message_log_add("old");
    EXPECT_EQ(level_step(), 1);
    EXPECT_EQ(level_number, 2);
    EXPECT_EQ(frog_count, 3);
    EXPECT_EQ(frame_delay, 55);
    EXPECT_EQ(shown_lines_newest_first(),
              (std::vector<std::string>{"advancing to next level", "threes company"}));
    EXPECT_EQ(fixture::pixel_at(surface(), 10, 230), 0);  // nothing drawn in that frame
}

TEST_F(LevelStepTest, LevelEightEntryAddsBothLines) {
    level_number = 7;
    survivor = player_frog;
    level_step();
    EXPECT_EQ(level_number, 8);
    EXPECT_EQ(frog_count, 6);
    EXPECT_EQ(shown_lines_newest_first(),
              (std::vector<std::string>{"advancing to next level", "six six sixpack",
                                        "no friendly fire"}));
}

TEST_F(LevelStepTest, WhilePausedASurvivingPlayerAdvancesEveryFrame) {
    survivor = player_frog;
    paused = 1;
    level_step();
    level_step();
    level_step();
    EXPECT_EQ(level_number, 4);
}

TEST_F(LevelStepTest, WinningLevelEightEndsWithTheClockAsTheTime) {
    level_number = 8;
    survivor = player_frog;
    frame_ticks = 123456;
    frog_table[0].frogs_used = 4;
    EXPECT_EQ(level_step(), 0);
    EXPECT_EQ(level_number, 9);
    EXPECT_EQ(current_entry.time, 123456u);
    EXPECT_EQ(current_entry.frogs_used, 4);
    EXPECT_EQ(clip_rect.h, 240);
}

TEST_F(LevelStepTest, StartAtLevelEightSendsTheGameToLevelThree) {
    level_number = 8;
    frog_count = 6;
    survivor = -1;
    push_pad_button(kPadStart);
    game_input();
    EXPECT_EQ(survivor, player_frog);
    EXPECT_EQ(level_number, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(frog_table[i].state, 6) << i;
    EXPECT_EQ(level_step(), 1);
    EXPECT_EQ(level_number, 3);
    EXPECT_EQ(frog_count, 4);
    EXPECT_EQ(shown_lines_newest_first(),
              (std::vector<std::string>{"advancing to next level", "fours a crowd"}));
}

TEST_F(LevelStepTest, AnEnemyAsLastSurvivorKeepsThePlayGoing) {
    survivor = 1;
    EXPECT_EQ(level_step(), 1);
    EXPECT_EQ(level_number, 1);
}

}  // namespace
