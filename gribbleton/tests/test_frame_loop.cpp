#include <gtest/gtest.h>

#include <vector>

#include "end_sequence.h"
#include "frame_loop.h"
#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "hud.h"
#include "message_log.h"
#include "pad_events.h"
#include "platform/pad_buttons.h"
#include "sprite_types.h"
#include "startup.h"
#include "tests/support/close_button.h"
#include "tests/support/files.h"
#include "topten.h"

namespace {

// The clock that frame_pace reads: frames take 20 ms of work, waits take what frame_pace asks.
uint32_t fake_now = 0;
uint32_t fake_clock() {
    return fake_now;
}
std::vector<uint32_t> waits;
std::vector<uint8_t> panel_pixels;     // a pixel of the panel strip as each frame's flip left it
std::vector<uint32_t> clock_at_waits;  // the play clock (frame_ticks) as each frame's wait began
int quit_after = 0;
int kill_enemy_at = -1;
int weaken_player_at = -1;

void fake_wait(uint32_t milliseconds) {
    waits.push_back(milliseconds);
    clock_at_waits.push_back(frame_ticks);
    panel_pixels.push_back(fixture::pixel_at(screen, 10, 230));
    fake_now += milliseconds + 20;
    if (static_cast<int>(waits.size()) == kill_enemy_at)
        frog_table[1].state = kStateDead;
    if (static_cast<int>(waits.size()) == weaken_player_at)
        frog_table[0].energy = 10;  // the player frog dies in the next frame's physics
    if (static_cast<int>(waits.size()) == quit_after)
        push_event_of_type(SDL_QUIT);
}

class FrameLoopTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        screen = open_game_screen();
        ASSERT_NE(nullptr, screen);
        frame_clock = Clock{fake_clock, fake_wait};
        fake_now = 20;
        waits.clear();
        panel_pixels.clear();
        clock_at_waits.clear();
        weaken_player_at = -1;
        frog_scatter_all();
    }
};

TEST_F(FrameLoopTest, FramesPaceAt83MsUntilTheFirstAdvanceThen55) {
    quit_after = 12;
    kill_enemy_at = 5;  // the player is the sole survivor from the sixth frame on
    run_frame_loop();
    ASSERT_EQ(12u, waits.size());
    // Every second frame waits: 83 - 20 on level 1, 55 - 20 from level 2 on.
    const uint32_t expected[12] = {0, 63, 0, 63, 0, 63, 0, 35, 0, 35, 0, 35};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(expected[i], waits[i]) << i;
    EXPECT_EQ(2, level_number);
    EXPECT_EQ(55, frame_delay);
}

TEST_F(FrameLoopTest, PausedFramesAreDrawnButTheWorldStands) {
    quit_after = 4;
    kill_enemy_at = -1;
    paused = 1;
    frog_table[0].x = 700;
    frog_table[0].y = 300;
    survivor = 1;  // not counted again while paused, although two frogs live
    message_log_add("paused");
    run_frame_loop();
    EXPECT_EQ(700, frog_table[0].x);
    EXPECT_EQ(300, frog_table[0].y);
    EXPECT_EQ(1, survivor);
    // Every paused frame is still drawn: the log line's time runs down in all five frames (the
    // quit comes in the fifth frame's input, after its drawing).
    EXPECT_EQ(kMessageTimeout - 5, message_log[kMessageLogLines - 1].timeout);
    EXPECT_EQ(4u, waits.size());
}

// The player frog's death shows in the frame it happens in: the world update asks for a black
// screen and the frame loop paints it before that frame's flip (within the panel's clip rectangle,
// where the frame's drawing left it).
TEST_F(FrameLoopTest, PlayersDeathPaintsTheScreenInTheFrameItHappens) {
    quit_after = 2;
    kill_enemy_at = -1;
    weaken_player_at = 1;
    SDL_Color colours[256];  // the fixture's palette, so that blits keep their colour indices
    for (int i = 0; i < 256; ++i)
        colours[i] = fixture::palette_colour(i);
    SDL_SetPalette(screen, SDL_LOGPAL | SDL_PHYSPAL, colours, 0, 256);
    run_frame_loop();
    ASSERT_EQ(2u, panel_pixels.size());
    EXPECT_EQ(fixture::kPanelColour, panel_pixels[0]);  // frame 1: the panel as drawn
    EXPECT_EQ(0, panel_pixels[1]);                      // frame 2: drawn, then painted black
    EXPECT_EQ(kStateDead, frog_table[0].state);
    EXPECT_EQ(0, panel_visible);
}

TEST_F(FrameLoopTest, WinningLevelEightEndsTheLoopAndTheNameEntrySavesTheGame) {
    level_number = 8;
    frog_count = 2;
    kill_enemy_at = 1;
    quit_after = 100;
    load_scores();
    run_frame_loop();
    EXPECT_EQ(9, level_number);
    EXPECT_EQ(frame_ticks, current_entry.time);
    ASSERT_EQ(1, score_qualifies());

    // The name entry: "AB" and B to save, one event per frame.
    push_pad_button(kPadUp);
    push_pad_button(kPadRight);
    push_pad_button(kPadUp);
    push_pad_button(kPadUp);
    push_pad_button(kPadB);
    waits.clear();
    run_name_entry();
    EXPECT_EQ(5u, waits.size());
    load_scores();
    EXPECT_STREQ("AB", score_table[0].name);
    EXPECT_EQ(current_entry.time, score_table[0].time);
    EXPECT_STREQ("KORVALDEN", score_table[1].name);
}

// The play clock is the frame clock's own count (SDL's, from start-up), never set back when play
// begins: a minute spent on the pictures before play is in the HUD's clock from the first frame and
// in a won game's time.
TEST_F(FrameLoopTest, ThePlayClockCountsFromStartUpNotFromTheStartOfPlay) {
    fake_now = 60000;
    level_number = 8;
    frog_count = 2;
    kill_enemy_at = 1;
    quit_after = 100;
    run_frame_loop();
    EXPECT_EQ(9, level_number);
    ASSERT_FALSE(clock_at_waits.empty());
    EXPECT_EQ(60000u, clock_at_waits[0]);
    char text[32];
    format_play_clock(clock_at_waits[0], text, sizeof text);
    EXPECT_STREQ("00:00:55:33", text);  // the HUD's clock in the first frame of play
    // The won game's time: the minute before play and the first frame's 20 ms of work.
    EXPECT_EQ(60020u, current_entry.time);
}

// Closed during the name entry, the won game is not entered: the table's file stays as it was.
TEST_F(FrameLoopTest, TheWindowsCloseButtonLeavesTheNameEntryUnsaved) {
    level_number = 9;
    current_entry.time = 1000;
    current_entry.frogs_used = 2;
    load_scores();
    save_scores();  // a table on file to keep
    const std::vector<uint8_t> before = read_bytes("topten");
    ASSERT_EQ(200u, before.size());
    ASSERT_EQ(1, score_qualifies());

    // SDL sees the close as it pumps, before the game takes the events queued ahead of it: the
    // entry's frame takes one event, then the entry ends.
    push_pad_button(kPadUp);
    press_close_button();
    push_pad_button(kPadB);  // would save: never taken
    waits.clear();
    run_name_entry();
    EXPECT_EQ(1u, waits.size());
    EXPECT_EQ(before, read_bytes("topten"));
    EXPECT_EQ(2, pending_events());
}

}  // namespace
