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

// A sheet as the game's files are: 16 bits in the screen's 5-6-5 layout, every pixel unlike its
// neighbours, every third one magenta (the key). Its width is odd, so its rows are padded.
SDL_Surface* make_16_bit_sheet(int w, int h, uint16_t seed) {
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, screen->format->Rmask,
                                              screen->format->Gmask, screen->format->Bmask, 0);
    const uint16_t magenta = static_cast<uint16_t>(SDL_MapRGB(sheet->format, 255, 0, 255));
    for (int y = 0; y < h; ++y) {
        uint16_t* row =
            reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch);
        for (int x = 0; x < w; ++x) {
            uint16_t value = static_cast<uint16_t>(seed + 1 + x * 31 + y * 977);
            if (value == magenta)
                ++value;
            row[x] = (x + 2 * y) % 3 == 0 ? magenta : value;
        }
    }
    return sheet;
}

std::vector<uint16_t> pixels_of(SDL_Surface* surface) {
    std::vector<uint16_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
        const uint16_t* row = reinterpret_cast<const uint16_t*>(
            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// DrawSprite copies cells of a 16-bit sheet itself; what reaches the screen must be what SDL's
// blit of the keyed sheet (run lengths asked for, as every DrawSprite asks) puts there: cells cut
// anywhere from the sheet, also past its edges, drawn inside the screen and across each edge.
TEST_F(Drawing, DrawSpriteDrawsWhatSdlsBlitDrawsFromASixteenBitSheet) {
    SDL_Surface* sheet = make_16_bit_sheet(101, 75, 40);
    SDL_Surface* twin = make_16_bit_sheet(101, 75, 40);  // SDL's blit encodes this one into runs
    SDL_SetColorKey(twin, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(twin->format, 255, 0, 255));
    SDL_Surface* backdrop = make_16_bit_sheet(320, 240, 9000);  // unkeyed: copied as it is
    SDL_Surface* expected = make_16_bit_sheet(320, 240, 0);
    struct Cell {
        int sx, sy, w, h;
    };
    const Cell cells[] = {
        {0, 0, 32, 32},   {33, 40, 32, 32}, {92, 66, 9, 9},  {7, 3, 1, 1},
        {-5, -3, 20, 12}, {90, 70, 25, 30}, {0, 0, 101, 75}, {101, 0, 9, 9},
    };
    const int places[][2] = {
        {100, 100}, {-7, 50},   {310, 50},  {50, -5},   {50, 233},   {-12, -9},
        {300, 225}, {-20, 230}, {315, -11}, {320, 100}, {100, -100}, {-1000, 50},
    };
    for (const Cell& c : cells) {
        for (const auto& place : places) {
            SDL_BlitSurface(backdrop, nullptr, screen, nullptr);
            SDL_BlitSurface(backdrop, nullptr, expected, nullptr);
            SDL_Rect from{static_cast<Sint16>(c.sx), static_cast<Sint16>(c.sy),
                          static_cast<Uint16>(c.w), static_cast<Uint16>(c.h)};
            SDL_Rect to{static_cast<Sint16>(place[0]), static_cast<Sint16>(place[1]), 0, 0};
            const int sdl_result = SDL_BlitSurface(twin, &from, expected, &to);
            EXPECT_EQ(sdl_result, DrawSprite(sheet, place[0], place[1], c.w, c.h, c.sx, c.sy));
            EXPECT_EQ(pixels_of(expected), pixels_of(screen))
                << "cell " << c.sx << "," << c.sy << " " << c.w << "x" << c.h << " at " << place[0]
                << "," << place[1];
        }
    }
    EXPECT_NE(0u, twin->flags & SDL_RLEACCEL);   // SDL's reference was its run-length blit
    EXPECT_EQ(0u, sheet->flags & SDL_RLEACCEL);  // the game's sheet was never encoded
    for (SDL_Surface* surface : {sheet, twin, backdrop, expected})
        SDL_FreeSurface(surface);
}

// Whatever the copy does not take goes to SDL's blit, with SDL's result: a 24-bit sheet is
// converted by SDL, and a locked screen is refused.
TEST_F(Drawing, DrawSpriteLeavesToSdlWhatTheCopyDoesNotTake) {
    SDL_Surface* sheet = make_16_bit_sheet(33, 33, 5);
    ClearScreen(screen_black());
    ASSERT_EQ(0, SDL_LockSurface(screen));
    EXPECT_EQ(-1, DrawSprite(sheet, 0, 0, 32, 32, 0, 0));
    SDL_UnlockSurface(screen);
    EXPECT_EQ(std::vector<uint16_t>(320 * 240, 0), pixels_of(screen));
    EXPECT_EQ(0, DrawSprite(sheet, 0, 0, 32, 32, 0, 0));
    EXPECT_NE(std::vector<uint16_t>(320 * 240, 0), pixels_of(screen));
    // The fixture's sheets are 24-bit: SDL converts their pixels.
    ASSERT_EQ(24, assets.Sprites->format->BitsPerPixel);
    EXPECT_EQ(0, DrawSprite(assets.Sprites, 10, 10, 16, 16, 32, 112));
    EXPECT_TRUE(pixel_is(10, 10, colour::kEnemyShot));
    SDL_FreeSurface(sheet);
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
