// A FIFO or a huge file at a path gribbleton hands to SDL's loaders is refused without an open:
// the load fails as for a picture that does not load, with one line naming the file and why, and
// goes the same way on (the end of the game, or the play without the level's tiles).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "dead_overlay.h"
#include "game_fixture.h"
#include "level_map.h"
#include "panel.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "topten_pictures.h"

namespace {

class RefusedLoadDeathTest : public GameTest {};

TEST_F(RefusedLoadDeathTest, APictureFramesDrawFromEndsTheGameWithOneLine) {
    const struct {
        const char* path;
        std::function<void()> load;
    } cases[] = {
        {"bmp/control.bmp", [] { panel_load(); }},
        {"bmp/tesk.bmp", [] { dead_overlay_init(); }},
        {"bmp/topten.bmp", [] { topten_pictures_init(); }},
    };
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        for (const auto& c : cases) {
            fixture::write_game_data();
            fault.make(c.path);
            expect_load_ends_program(
                c.load, 1, std::string("Error loading ") + c.path + ": " + fault.cause_pattern,
                std::string(c.path) + " as a " + fault.what);
            std::remove(c.path);  // a FIFO would hold the next case's writing
        }
    }
}

TEST_F(RefusedLoadDeathTest, ALevelPictureOnlyLosesTheTiles) {
    load_game();
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        fixture::write_bmp("bmp/level2.bmp", 64, 64, 1);
        fault.make("bmp/level2.bmp");
        ASSERT_TRUE(
            comes_back_within(kLoadPatienceSeconds, [] { level_load_background("level", 2); }))
            << "the load waited on the " << fault.what;
        level_load_background("level", 2);
        EXPECT_EQ(nullptr, tile_picture) << fault.what;
        std::remove("bmp/level2.bmp");
    }
}

}  // namespace
