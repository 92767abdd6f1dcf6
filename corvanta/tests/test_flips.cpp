// Every flip of the game reaches the display stand-in: its still screens (the table of best
// results, "SAVE THE FISH", the game-over view) as still screens, the name entry's as frames of
// its loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_over.h"
#include "game_state.h"
#include "name_entry.h"
#include "platform/pad_buttons.h"
#include "screens.h"
#include "scripted_clock.h"
#include "scripted_drawing_test.h"
#include "tests/support/display_flips.h"
#include "topten.h"
#include "world.h"
#include "world_builder.h"

namespace {

using namespace world_builder;

class Flips : public ScriptedDrawingTest {
protected:
    void SetUp() override {
        ScriptedDrawingTest::SetUp();
        make_still_sea(10);
        make_fish(3, 600, 500);
        make_predators(3, 100, 100);
        make_islands({});
        scores_set_defaults(score_table);
    }
};

TEST_F(Flips, EveryScreenFlipsThroughTheDisplay) {
    struct Case {
        std::string screen;
        std::function<void()> show;
        int stills;
        int frames;
    };
    const Case cases[] = {
        {"the table of best results", [] { show_scores(screen); }, 1, 0},
        {"SAVE THE FISH",
         [] {
             scripted_clock::schedule(scripted_clock::now() + 5, kPadStart);
             show_save_the_fish();
         },
         1, 0},
        {"game over",
         [] {
             player().state = kEaten;
             scripted_clock::schedule(scripted_clock::now() + 1100, kPadA);
             game_over();
         },
         1, 0},
        {"a frame of the name entry", [] { enter_name_step(screen); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        DisplayFlipCount flips;
        c.show();
        EXPECT_EQ(c.stills, flips.stills());
        EXPECT_EQ(c.frames, flips.frames());
        EXPECT_EQ(screen, flips.last_surface());
    }
}

}  // namespace
