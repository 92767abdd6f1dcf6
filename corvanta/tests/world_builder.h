// Test support: a small world built in memory (no files), the game's state put back to a fresh
// run, and the surfaces the drawing needs.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <initializer_list>

#include <gtest/gtest.h>

namespace world_builder {

// Sizes of the test sprites: predators 40 x 24 with the box (4, 4, 32, 16), fish, player and saved
// fish 16 x 16, islands (definitions 20 and 21) 64 x 64 with the box (8, 8, 48, 48). Every
// definition has 2 frames of 3 ticks, except the islands with 4 frames of 2 ticks.
constexpr int kPredatorW = 40;
constexpr int kPredatorH = 24;
constexpr int kFishSize = 16;
constexpr int kIslandSize = 64;
constexpr int kSpriteDefs = 22;

// The world's size and recount period; the tables are left alone.
void set_world(int16_t width, int16_t height, int16_t reset);
// Currents in a grid of `columns` x `rows` cells over the world, row-major; each flows `direction`
// with `drift`, neighbours overlapping by one pixel.
void make_currents(int columns, int rows, int16_t direction, int16_t drift);
void make_sprites();
// The sea most tests play in: a 1280 x 960 world recounted every `reset` frames, a 4 x 4 grid of
// still currents and the test sprites.
void make_still_sea(int16_t reset);
// Fish 0 (the player, alive, speed 6) and `n - 1` free fish, all at (x, y) with direction 0 and
// speed 4.
void make_fish(int n, int16_t x, int16_t y);
// `n` predators at (x, y), direction 6, speed 6, sprite 0.
void make_predators(int n, int16_t x, int16_t y);
// Islands with sprite 20 at the given centres.
void make_islands(std::initializer_list<std::pair<int16_t, int16_t>> centres);

// The full-screen pictures of the help, the top ten and the closing sequence in "bmp/" of the
// working directory, each 320 x 240 in its own colour (kScreenPictureColours, in the order
// help, controls, frame, topten2, fishfood, orca).
void write_screen_pictures();
constexpr uint32_t kScreenPictureColours[6] = {0x102030, 0x203040, 0x304050,
                                               0x405060, 0x506070, 0x607080};

// A 24-bit surface filled with `colour` (0xRRGGBB).
SDL_Surface* rgb_surface(int w, int h, uint32_t colour);
uint32_t pixel_rgb(SDL_Surface* surface, int x, int y);
void fill_rgb(SDL_Surface* surface, int x, int y, int w, int h, uint32_t colour);

}  // namespace world_builder

// A test of the world logic: the globals of a fresh run, a fixed random sequence, and the world
// freed afterwards.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A test that draws: SDL's video started (dummy driver) with the game's 24-bit screen, a sprite
// sheet with each frame in its own colour, a plain backdrop and a font picture.
class DrawingTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
