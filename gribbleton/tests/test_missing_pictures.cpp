#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "dead_overlay.h"
#include "frogs.h"
#include "game_fixture.h"
#include "hud.h"
#include "level_map.h"
#include "panel.h"
#include "sprite_types.h"
#include "tests/support/files.h"
#include "topten_pictures.h"
#include "view.h"

namespace {

// Each picture that every frame (or the name entry) draws from ends the game in an orderly way
// when it is missing: one line on standard error and exit status 1.
class MissingPictureDeathTest : public GameTest {};

TEST_F(MissingPictureDeathTest, EachPictureEndsTheGameWithOneLine) {
    const struct {
        const char* path;
        std::function<void()> load;
    } cases[] = {
        {"bmp/alphabet.bmp", [] { hud_init(); }},
        {"bmp/control.bmp", [] { panel_load(); }},
        {"bmp/hands.bmp", [] { panel_load(); }},
        {"bmp/tesk.bmp", [] { dead_overlay_init(); }},
        {"bmp/topten.bmp", [] { topten_pictures_init(); }},
        {"bmp/toptend.bmp", [] { topten_pictures_init(); }},
        {"bmp/minet.bmp",
         [this] {
             level_reset();
             level_draw(surface());
         }},
        {"bmp/mined.bmp",
         [this] {
             level_reset();
             level_draw(surface());
         }},
    };
    fixture::write_game_data();
    for (const auto& c : cases) {
        const std::string moved = std::string(c.path) + ".away";
        ASSERT_EQ(0, std::rename(c.path, moved.c_str()));
        EXPECT_EXIT(c.load(), ::testing::ExitedWithCode(1),
                    std::string("^Error loading ") + c.path + ": [^\n]*\n$")
            << c.path;
        ASSERT_EQ(0, std::rename(moved.c_str(), c.path));
    }
}

// A level file that holds no level ends the game at its first drawing: one line naming the file
// and why, exit status 1 (before the mend the game played on an empty map without a word).
TEST_F(MissingPictureDeathTest, ALevelFileWithoutALevelEndsTheGameWithOneLine) {
    const struct {
        const char* fault;
        std::function<void()> apply;
        const char* line;
    } cases[] = {
        {"missing", [] { std::remove("bmp/mine.elf"); },
         "Error reading bmp/mine.elf: cannot open it: No such file or directory"},
        {"empty", [] { write_file("bmp/mine.elf", ""); },
         "Error reading bmp/mine.elf: no # line with the map's size and counts"},
        // FIX(gribbleton-level-count-named)
        {"a count out of range", [] { write_file("bmp/mine.elf", "#:32769,2560,1920,0\n"); },
         "Error reading bmp/mine.elf: a # count of 32769 objects, more than 32768"},
        {"cut short",
         [] { write_file("bmp/mine.elf", "#:2,2560,1920,0\ne:0,0,0,0,0,1,0,0,0,0,0\n"); },
         "Error reading bmp/mine.elf: cut short: 1 of its 2 objects and 0 of its 0 platforms"},
        {"a folder",
         [] {
             std::remove("bmp/mine.elf");
             mkdir("bmp/mine.elf", 0755);
         },
         "Error reading bmp/mine.elf: not a regular file: Is a directory"},
    };
    for (const auto& c : cases) {
        fixture::write_game_data();
        rmdir("bmp/mine.elf");
        c.apply();
        EXPECT_EXIT(
            {
                level_reset();
                level_draw(surface());
            },
            ::testing::ExitedWithCode(1), std::string("^") + c.line + "\n$")
            << c.fault;
    }
    rmdir("bmp/mine.elf");
}

TEST_F(MissingPictureDeathTest, MissingLevelPictureAtALevelChangeOnlyLosesTheTiles) {
    load_game();
    level_draw(surface());
    level_load_background("level", 2);  // the fixture has no bmp/level2.bmp
    EXPECT_EQ(nullptr, tile_picture);
    SDL_FillRect(surface(), nullptr, 77);
    level_draw(surface());  // no tiles, no crash
    EXPECT_EQ(77, fixture::pixel_at(surface(), 0, 100));
}

}  // namespace
