// Test support for zorikblast: a fresh game set up as the title state leaves it, a pad source
// that plays back scripted button states, a clock that moves only when told, and a headless
// screen with generated pictures whose cells have colours of their own.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "game.h"
#include "pad.h"

namespace zt {

// A game as the title state leaves it once PLAY is chosen and the first world is set up.
Game game_in_play();

// A game in play with the formation's cells as given: `live[c]` lists the live rows of column c.
Game game_with_formation(int32_t cols, int32_t rows,
                         std::initializer_list<std::initializer_list<int32_t>> live);

// Runs `step` until the game leaves the state it is in, or `limit` times; returns how many steps
// ran.
template <typename Step>
int steps_in_state(Game& game, int limit, Step step) {
    const auto state = game.gamestate;
    int steps = 0;
    while (game.gamestate == state && steps < limit) {
        step();
        ++steps;
    }
    return steps;
}

// The clock behind GetTicks and the display's pacing: it moves only by `advance` and by the
// waits the pacing asks for.
struct FakeClock {
    static uint32_t now;
    static void install(uint32_t start = 1000);
    static void uninstall();
    static void advance(uint32_t ms) { now += ms; }
};

// Button states played back one per pad update; after the last, the last stays held. Each
// update also counts, so a test can tell how many steps ran.
class ScriptedPad : public PadSource {
public:
    void push(const Pad& pad, int steps = 1);
    void update() override;
    int held(int button) override { return current_.down(button) ? 1 : 0; }
    int updates() const { return updates_; }
    // Called at each update before the next state is taken (may push more).
    void (*on_update)(ScriptedPad&) = nullptr;

private:
    std::deque<Pad> queue_;
    Pad current_;
    int updates_ = 0;
};

// Colours of the generated pictures (24-bit, magenta background), by the cells the game reads.
namespace colour {
constexpr uint32_t kGround = 0x203040;
constexpr uint32_t kShip = 0x10e010;
constexpr uint32_t kEnemyRow0 = 0xe01010;
constexpr uint32_t kEnemyRow1 = 0xe0e010;
constexpr uint32_t kEnemyRow2 = 0x1010e0;
constexpr uint32_t kPlayerShot = 0xf0f0f0;
constexpr uint32_t kEnemyShot = 0xf08000;
constexpr uint32_t kPause = 0x00c0c0;
constexpr uint32_t kWorld = 0xc000c0;
constexpr uint32_t kLifeIcon = 0x80ff80;
constexpr uint32_t kTitle = 0x102060;
constexpr uint32_t kClear = 0x60a000;
constexpr uint32_t kExplosion = 0xffd000;
constexpr uint32_t kGameOverAnim = 0x806040;
constexpr uint32_t kCaption = 0xa0a0ff;
// font9: glyph of index i in style s is filled with 16 + 32 (i mod 8) in red, 0x40 (s + 1) in
// green and 16 + 32 (i div 8) in blue: no two glyphs alike on the 16-bit screen.
uint32_t glyph(int index, int style);
// font24: digit d is filled with 0x10 * (d + 1) in blue.
uint32_t digit(int d);
}  // namespace colour

// SDL's video (dummy driver) with a 320 x 240 16-bit screen and the generated pictures in
// `assets`; the fake clock behind GetTicks and the display.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // The screen's pixel at (x, y) as 0xRRGGBB (each channel as the 16-bit screen keeps it).
    static uint32_t pixel(int x, int y);
    // True when the screen's pixel is `rgb` within the 16-bit screen's precision.
    static bool pixel_is(int x, int y, uint32_t rgb);
};

// Writes, in the working directory, every asset of kAssetTable before index `end`: the pictures
// as 16 x 16 BMPs, the samples and the tracks (which the mixer plays as music too) as short WAVs.
void write_assets_before(int end);

}  // namespace zt
