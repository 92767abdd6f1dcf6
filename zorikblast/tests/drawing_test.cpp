// The drawing layer on a headless 16-bit screen with generated pictures: keyed cells, the two
// fonts, the starfield, the explosions and the play scene.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets.h"
#include "draw.h"
#include "draw_effects.h"
#include "draw_scene.h"
#include "fonts.h"
#include "test_support.h"

namespace {

using zt::ScreenTest;
namespace colour = zt::colour;

TEST(Font9Cell, SixteenCellsARowFourRowsAStyle) {
    struct Case {
        unsigned char c;
        int style;
        Sint16 x, y;
    };
    const std::vector<Case> cases = {
        {' ', 0, 0, 0},  {'!', 0, 9, 0},  {'/', 0, 135, 0}, {'0', 0, 0, 9},
        {'A', 0, 9, 18}, {'A', 1, 9, 54}, {'A', 2, 9, 90},  {'_', 2, 135, 99},
        {'A', 7, 9, 18}, {'a', 0, 9, 36}, {'a', 2, 9, 108}, {31, 0, 135, 135},
    };
    for (const Case& test : cases) {
        const SDL_Rect cell = font9_cell(test.c, test.style);
        EXPECT_EQ(test.x, cell.x) << int(test.c) << " style " << test.style;
        EXPECT_EQ(test.y, cell.y) << int(test.c) << " style " << test.style;
        EXPECT_EQ(9, cell.w);
        EXPECT_EQ(9, cell.h);
    }
}

TEST(Font24Cell, DigitsAreTheFirstTenCells) {
    for (int d = 0; d < 10; ++d) {
        const SDL_Rect cell = font24_cell(static_cast<unsigned char>('0' + d));
        EXPECT_EQ(25 * d, cell.x);
        EXPECT_EQ(0, cell.y);
        EXPECT_EQ(25, cell.w);
        EXPECT_EQ(30, cell.h);
    }
}

TEST(TextLength, CountsModulo256) {
    EXPECT_EQ(5, text_length("HELLO"));
    EXPECT_EQ(1, text_length(std::string(257, 'A').c_str()));
    EXPECT_EQ(38, text9_center_x("WORLD: 01     SCORE: 000000"));
    EXPECT_EQ(142, text9_center_x("PLAY"));
}

class Drawing : public ScreenTest {};

TEST_F(Drawing, DrawSpriteBlitsTheCellWithMagentaTransparent) {
    ClearScreen(SDL_MapRGB(screen->format, 0, 0, 40));
    // The enemy-shot cells hold 32 x 16 of colour; beyond x 96 on row 112 the sheet is magenta.
    EXPECT_EQ(0, DrawSprite(assets.Sprites, 10, 10, 16, 16, 32, 112));
    EXPECT_TRUE(pixel_is(10, 10, colour::kEnemyShot));
    EXPECT_TRUE(pixel_is(25, 25, colour::kEnemyShot));
    EXPECT_TRUE(pixel_is(26, 26, 0x000028));
    DrawSprite(assets.Sprites, 50, 50, 16, 16, 100, 112);  // all magenta
    EXPECT_TRUE(pixel_is(55, 55, 0x000028));
    EXPECT_EQ(-1, DrawSprite(nullptr, 0, 0, 16, 16, 0, 0));
}

TEST_F(Drawing, DrawBgWithoutTheKeyDrawsMagentaAsItIs) {
    ClearScreen(screen_black());
    DrawBg(assets.Clear, 80, 64, 1);
    EXPECT_TRUE(pixel_is(80, 64, colour::kClear));
    EXPECT_TRUE(pixel_is(79, 64, 0));
    SDL_Surface* magenta = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 24, 0xff0000, 0xff00, 0xff, 0);
    SDL_FillRect(magenta, nullptr, SDL_MapRGB(magenta->format, 255, 0, 255));
    DrawBg(magenta, 0, 0, 0);
    EXPECT_TRUE(pixel_is(3, 3, 0xff00ff));
    SDL_FreeSurface(magenta);
}

TEST_F(Drawing, Text9DrawsEachCharacterFromItsStyle) {
    ClearScreen(screen_black());
    DrawText9(assets.font9, "AB", 20, 30, 1);
    EXPECT_TRUE(pixel_is(21, 31, colour::glyph('A' - 32, 1)));
    EXPECT_TRUE(pixel_is(30, 31, colour::glyph('B' - 32, 1)));
    EXPECT_TRUE(pixel_is(28, 31, 0));  // the cells' ninth column is clear in the fixture font
    // The blank is drawn from its clear cell: nothing shows.
    DrawText9(assets.font9, " ", 100, 100, 0);
    EXPECT_TRUE(pixel_is(103, 103, 0));
}

TEST_F(Drawing, LowerCaseTakesItsCellsFromTheNextStyle) {
    ClearScreen(screen_black());
    DrawText9(assets.font9, "a", 0, 0, 0);  // index 65: style 1's second cell, the '!'
    EXPECT_TRUE(pixel_is(2, 2, colour::glyph(1, 1)));
    DrawText9(assets.font9, "a", 20, 0, 2);  // beyond the sheet: nothing
    EXPECT_TRUE(pixel_is(22, 2, 0));
}

TEST_F(Drawing, ATextOf257CharactersDrawsOne) {
    ClearScreen(screen_black());
    DrawText9(assets.font9, std::string(257, 'A').c_str(), 0, 50, 0);
    EXPECT_TRUE(pixel_is(2, 52, colour::glyph('A' - 32, 0)));
    EXPECT_TRUE(pixel_is(11, 52, 0));
}

TEST_F(Drawing, Int24DrawsAtLeastTwoDigits) {
    ClearScreen(screen_black());
    DrawInt24(assets.font24, 7, 192, 96);
    EXPECT_TRUE(pixel_is(195, 100, colour::digit(0)));
    EXPECT_TRUE(pixel_is(220, 100, colour::digit(7)));
    EXPECT_TRUE(pixel_is(245, 100, 0));
    DrawInt24(assets.font24, 123, 0, 150);
    EXPECT_TRUE(pixel_is(2, 155, colour::digit(1)));
    EXPECT_TRUE(pixel_is(27, 155, colour::digit(2)));
    EXPECT_TRUE(pixel_is(52, 155, colour::digit(3)));
}

TEST_F(Drawing, StarfieldDrawsWhiteStarsThenMovesThem) {
    ClearScreen(screen_black());
    Starfield field;
    for (int m = 0; m < kStarColumns; ++m)
        field.stars[m] = 100;
    field.stars[2] = 143;
    starfield(field);
    EXPECT_TRUE(pixel_is(0, 100, 0xffffff));
    EXPECT_TRUE(pixel_is(2, 143, 0xffffff));
    EXPECT_TRUE(pixel_is(0, 101, 0));
    EXPECT_EQ(101, field.stars[0]);
    EXPECT_EQ(102, field.stars[1]);
    EXPECT_EQ(0, field.stars[2]);
}

TEST_F(Drawing, PutPixelStaysWithinTheScreen) {
    ClearScreen(screen_black());
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    PutPixel(white, 319, 239);
    EXPECT_TRUE(pixel_is(319, 239, 0xffffff));
    PutPixel(white, 320, 0);
    PutPixel(white, -1, 5);
    PutPixel(white, 5, 240);
    EXPECT_TRUE(pixel_is(0, 1, 0));
    EXPECT_TRUE(pixel_is(4, 5, 0));
}

TEST_F(Drawing, ExplosionsAreDrawnFromTheSheetAndFreedWhenDone) {
    ClearScreen(screen_black());
    ExplosionPool pool;
    InitExplosion(pool);
    CreateExplosion(pool, 40, 40, 0, 0, kExplosionGround, 0, 0, 0);
    MoveDrawExplosion(pool);
    EXPECT_TRUE(pixel_is(40, 40, colour::kExplosion));
    EXPECT_TRUE(pixel_is(71, 71, colour::kExplosion));
    EXPECT_TRUE(pixel_is(72, 72, 0));
    for (int i = 0; i < 9; ++i) {
        zt::FakeClock::advance(51);
        MoveDrawExplosion(pool);
    }
    EXPECT_EQ(0, active_explosions(pool));
}

TEST_F(Drawing, ThePlaySceneShowsGroundStatusFormationShipAndLives) {
    Game game = zt::game_in_play();
    ClearScreen(screen_black());
    draw_play_scene(game);
    EXPECT_TRUE(pixel_is(5, 150, colour::kGround));
    EXPECT_TRUE(pixel_is(40, 2, colour::glyph('W' - 32, 2)));  // status line at x 38
    EXPECT_TRUE(pixel_is(5, 12, colour::kEnemyRow0));          // formation row 0 at y 9
    EXPECT_TRUE(pixel_is(5, 35, colour::kEnemyRow1));          // row 1 at y 33
    EXPECT_TRUE(pixel_is(5, 70, colour::kEnemyRow2));          // row 2 at y 57
    EXPECT_TRUE(pixel_is(150, 200, colour::kShip));
    EXPECT_TRUE(pixel_is(40, 230, colour::kLifeIcon));  // three icons, 16 apart
    EXPECT_TRUE(pixel_is(50, 230, colour::kGround));
}

TEST_F(Drawing, TheStatusLineHoldsTheWidestNumbers) {
    Game game = zt::game_in_play();
    game.world = INT32_MIN;
    game.score = INT32_MIN;
    ClearScreen(screen_black());
    // "WORLD: -2147483648     SCORE: -2147483648", 41 characters, within its buffer: centred,
    // it starts at x (320 - 369) / 2 = -24, so its fourth character, the L, is at x 3.
    draw_status_line(game);
    EXPECT_TRUE(pixel_is(5, 2, colour::glyph('L' - 32, 2)));
    EXPECT_TRUE(pixel_is(313, 2, colour::glyph('3' - 32, 2)));
    EXPECT_FALSE(pixel_is(313, 2, colour::glyph('4' - 32, 2)));
}

TEST_F(Drawing, ADestroyedShipIsNotDrawn) {
    Game game = zt::game_in_play();
    game.ship_dead = 1;
    ClearScreen(screen_black());
    draw_play_objects(game);
    EXPECT_TRUE(pixel_is(150, 200, 0));
}

TEST_F(Drawing, AllEnemiesShareOneFrameThatStepsOnTheClock) {
    Game game = zt::game_in_play();
    game.Monster.last_tick = static_cast<int32_t>(zt::FakeClock::now);
    ClearScreen(screen_black());
    draw_formation(game);
    EXPECT_EQ(0, game.Monster.frame);
    zt::FakeClock::advance(125);
    draw_formation(game);
    EXPECT_EQ(0, game.Monster.frame);
    zt::FakeClock::advance(1);
    draw_formation(game);
    EXPECT_EQ(1, game.Monster.frame);  // one step for the whole formation of 18
    for (int frame = 2; frame < 14; ++frame) {
        zt::FakeClock::advance(126);
        draw_formation(game);
    }
    EXPECT_EQ(13, game.Monster.frame);
    zt::FakeClock::advance(126);
    draw_formation(game);
    EXPECT_EQ(0, game.Monster.frame);  // 14 frames
}

}  // namespace
