// Test support: a temporary working directory with small generated game data, SDL started with the
// dummy drivers, and the game's state put back to a fresh run.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace fixture {

// Colours of the generated pictures (palette indices).
constexpr uint8_t kGlyphColourBase =
    1;  // glyph i is filled with colour 1 + i (the blank glyph is transparent)
constexpr uint8_t kCursorColour = 50;
constexpr uint8_t kSpriteLeftBase = 60;  // sprite type t: left half 60 + t, right half 100 + t
constexpr uint8_t kSpriteRightBase = 100;
constexpr uint8_t kTileColourBase = 140;  // tile pixel (x, y): 140 + x / 32 + 4 * (y / 32)
constexpr uint8_t kDecorColour = 170;     // object frames in the decor picture: 170 + frame number
constexpr uint8_t kPanelColour = 200;
constexpr uint8_t kHandsColour = 201;
constexpr uint8_t kOverlayColour = 230;
constexpr uint8_t kToptenColour = 240;
constexpr uint8_t kToptenFramesColour = 241;
constexpr uint8_t kFullScreenColour = 242;
constexpr uint8_t kBackground = 0;

// Writes an 8-bit BMP of the fixture palette, filled with `fill` and then with each rectangle's
// colour.
void write_bmp(const std::string& path, int w, int h, uint8_t fill,
               const std::vector<std::pair<SDL_Rect, uint8_t>>& rects = {});
// The palette every fixture picture carries: entry i = (i, 255 - i, (i * 7) & 255).
SDL_Color palette_colour(int i);

uint8_t pixel_at(SDL_Surface* surface, int x, int y);

// Writes the whole data set the game needs at start-up into the working directory: pictures,
// "bmp/tank.elf" with 28 sprite types of 16 x 16, "bmp/mine.elf" with one platform and one object.
void write_game_data();

}  // namespace fixture

// A test with its own working directory, SDL's video (dummy) and the game's globals reset.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads what start-up loads after the second picture (frogs, font, sprites, level, panel,
    // overlay and top-ten pictures), as the game does.
    void load_game();
    // An 8-bit surface of the screen's size to draw on, filled with colour 0.
    SDL_Surface* surface();

    TempDir dir_{TempDir::Mode::enter};
    SDL_Surface* surface_ = nullptr;
};

// A map of the default size (2560 x 1920) for tests that only plan views and drawing passes.
class DefaultMapSizeTest : public ::testing::Test {
protected:
    void SetUp() override;
};
