#include <gtest/gtest.h>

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
