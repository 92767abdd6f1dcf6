// Every flip of the game reaches the display stand-in: the frames of the name entry's loop as
// frames, the table of best results as a still screen.
#include <gtest/gtest.h>

#include <cstdint>

#include "end_sequence.h"
#include "framework/frame_pacer.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "pad_events.h"
#include "platform/pad_buttons.h"
#include "startup.h"
#include "tests/support/display_flips.h"
#include "topten.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_clock() {
    return fake_now;
}
void fake_wait(uint32_t milliseconds) {
    fake_now += milliseconds;
}

class Flips : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        load_game();
        screen = open_game_screen();
        ASSERT_NE(nullptr, screen);
        frame_clock = Clock{fake_clock, fake_wait};
        load_scores();
    }
};

TEST_F(Flips, TheTableOfBestResultsIsAStillScreenOfTheDisplay) {
    DisplayFlipCount flips;
    show_scores(screen);
    EXPECT_EQ(1, flips.stills());
    EXPECT_EQ(0, flips.frames());
    EXPECT_EQ(screen, flips.last_surface());
}

TEST_F(Flips, EachFrameOfTheNameEntryIsAFrameOfTheDisplay) {
    level_number = 9;  // level 8 won
    set_score_entry(1000, 2);
    ASSERT_EQ(1, score_qualifies());
    push_pad_button(kPadUp);
    push_pad_button(kPadB);
    DisplayFlipCount flips;
    run_name_entry();
    EXPECT_EQ(2, flips.frames());  // one event per frame: up, then B saves
    EXPECT_EQ(0, flips.stills());
    EXPECT_EQ(screen, flips.last_surface());
}

}  // namespace
