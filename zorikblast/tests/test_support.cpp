/*
 * Puts the game, its clock, its pad and its screen into known states so that tests can step them
 * by hand. The screen fixture opens the video mode, paints flat-coloured pictures into the shared
 * `assets` and installs the fake clock, then undoes all of it at the end. Time is one static
 * counter that both the game and the display read, so a wait asked for by either moves it for
 * both.
 */
#include "test_support.h"

#include <vector>

#include "assets.h"
#include "draw.h"
#include "game_clock.h"
#include "platform/display.h"
#include "tests/support/files.h"
#include "tests/support/wav.h"

namespace zt {

Game game_in_play() {
    Game game;
    start_run(game);
    set_new_game(game);
    set_new_game_timers(game);
    game.ship_sprite_x = static_cast<int32_t>(game.ship_x);
    game.gamestate = kStatePlay;
    // Choosing PLAY leaves play_ingame at 1 and the game in the intro state; this helper goes past
    // that, straight to play with 0.
    game.play_ingame = 0;
    return game;
}

// A column without enemies needs an empty list to keep its place: {{0, 1}, {}, {1}} sets two cells
// in column 0 and one in column 2, with enemies_left at 3. A row listed twice in a column would be
// counted twice, so list each once.
Game game_with_formation(int32_t cols, int32_t rows,
                         std::initializer_list<std::initializer_list<int32_t>> live) {
    Game game = game_in_play();
    game.formation = FormationMatrix{};
    game.formation_cols = cols;
    game.formation_rows = rows;
    int32_t c = 0;
    int32_t count = 0;
    for (const auto& column : live) {
        for (int32_t r : column) {
            game.formation[formation_index(c, r)] = 1;
            ++count;
        }
        ++c;
    }
    game.enemies_left = count;
    return game;
}

uint32_t FakeClock::now = 0;

namespace {
uint32_t fake_ticks() {
    return FakeClock::now;
}
// Returns at once after moving the time on, so paced loops see their wait as elapsed without the
// test really sleeping.
void fake_delay(uint32_t ms) {
    FakeClock::now += ms;
}
}  // namespace

void FakeClock::install(uint32_t start) {
    now = start;
    set_game_clock(Clock{fake_ticks, fake_delay});
    display_set_clock(Clock{fake_ticks, fake_delay});
}

void FakeClock::uninstall() {
    set_game_clock(sdl_clock());
    display_set_clock(sdl_clock());
}

void ScriptedPad::push(const Pad& pad, int steps) {
    for (int i = 0; i < steps; ++i)
        queue_.push_back(pad);
}

// The callback runs before the queue is read, so a state it pushes onto an empty queue takes
// effect in this same update. With nothing queued, current_ stays as it was.
void ScriptedPad::update() {
    ++updates_;
    if (on_update != nullptr)
        on_update(*this);
    if (!queue_.empty()) {
        current_ = queue_.front();
        queue_.pop_front();
    }
}

namespace colour {
// Index 10 in style 1 gives red 16 + 32 * 2 = 80, green 0x80 and blue 16 + 32 * 1 = 48, that is
// 0x508030. Steps of 32 survive the 16-bit screen's loss of low bits.
uint32_t glyph(int index, int style) {
    const uint32_t red = 16 + 32 * static_cast<uint32_t>(index % 8);
    const uint32_t green = 0x40 * static_cast<uint32_t>(style + 1);
    const uint32_t blue = 16 + 32 * static_cast<uint32_t>(index / 8);
    return (red << 16) | (green << 8) | blue;
}
uint32_t digit(int d) {
    return static_cast<uint32_t>(0x10 * (d + 1));
}
}  // namespace colour

namespace {

SDL_Surface* sheet(int w, int h) {
    SDL_Surface* surface =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xff0000, 0x00ff00, 0x0000ff, 0);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 255));
    return surface;
}

void fill(SDL_Surface* surface, int x, int y, int w, int h, uint32_t rgb) {
    SDL_Rect rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_FillRect(surface, &rect,
                 SDL_MapRGB(surface->format, (rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
}

void make_pictures() {
    SDL_Surface* sprites = sheet(448, 288);
    fill(sprites, 0, 0, 320, 96, colour::kGround);
    fill(sprites, 32, 112, 32, 16, colour::kEnemyShot);
    fill(sprites, 64, 112, 32, 16, colour::kPlayerShot);
    fill(sprites, 304, 96, 96, 32, colour::kWorld);
    fill(sprites, 128, 96, 96, 64, colour::kPause);
    fill(sprites, 0, 128, 64, 32, colour::kShip);
    fill(sprites, 0, 160, 448, 32, colour::kEnemyRow0);
    fill(sprites, 0, 192, 448, 32, colour::kEnemyRow1);
    fill(sprites, 0, 224, 448, 32, colour::kEnemyRow2);
    fill(sprites, 16, 272, 16, 16, colour::kLifeIcon);
    assets.Sprites = sprites;

    assets.title = sheet(320, 240);
    fill(assets.title, 0, 0, 320, 240, colour::kTitle);

    SDL_Surface* font9 = sheet(144, 108);
    for (int style = 0; style < 3; ++style) {
        for (int index = 1; index < 64; ++index) {  // the blank (index 0) stays clear
            // Each style takes four rows of 16 cells, 9 pixels apart: index 17 in style 2 starts
            // at x 9, y 72 + 9 = 81. Filling 8 by 8 leaves a one-pixel magenta gap between glyphs.
            fill(font9, 9 * (index % 16), 36 * style + 9 * (index / 16), 8, 8,
                 colour::glyph(index, style));
        }
    }
    assets.font9 = font9;

    assets.font24 = sheet(250, 30);
    for (int d = 0; d < 10; ++d)
        fill(assets.font24, 25 * d, 0, 24, 30, colour::digit(d));

    assets.Clear = sheet(160, 112);
    fill(assets.Clear, 0, 0, 160, 112, colour::kClear);
    assets.Explo = sheet(512, 336);
    fill(assets.Explo, 0, 0, 512, 336, colour::kExplosion);
    assets.Gameover = sheet(224, 128);
    fill(assets.Gameover, 0, 0, 224, 96, colour::kGameOverAnim);
    fill(assets.Gameover, 0, 96, 160, 32, colour::kCaption);
}

}  // namespace

// A failed assertion here makes gtest skip the test body, but TearDown still runs.
void ScreenTest::SetUp() {
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO));
    screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen);
    make_pictures();
    FakeClock::install();
}

void ScreenTest::TearDown() {
    display_stop_close_watch();
    FakeClock::uninstall();
    free_assets();
    // Drops the pad source, which may be a local of the test that has just ended.
    set_pad_source(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL owns the screen surface, so the pointer must not outlive the video subsystem.
    screen = nullptr;
}

uint32_t ScreenTest::pixel(int x, int y) {
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    const Uint16 value =
        *reinterpret_cast<Uint16*>(static_cast<Uint8*>(screen->pixels) + y * screen->pitch + 2 * x);
    SDL_GetRGB(value, screen->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}

bool ScreenTest::pixel_is(int x, int y, uint32_t rgb) {
    const uint32_t actual = pixel(x, y);
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xff);
        const int e = static_cast<int>((rgb >> shift) & 0xff);
        // A five-bit channel loses up to 7 of its value, so a difference of 8 still passes and 9
        // fails.
        if (a - e > 8 || e - a > 8)
            return false;
    }
    return true;
}

void write_assets_before(int end) {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 24, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_NE(nullptr, picture);
    // SDL_SaveBMP does not create a missing directory, so a file is written under gfx first.
    write_file("gfx/.keep", "");
    for (int i = 0; i < end && i < kPictureCount; ++i)
        ASSERT_EQ(0, SDL_SaveBMP(picture, kAssetTable[i].path));
    SDL_FreeSurface(picture);
    // A mono 16-bit PCM WAV of a few silent samples at 44100 Hz.
    for (int i = kPictureCount; i < end; ++i)
        write_file(kAssetTable[i].path, mono_pcm_wav(16, 44100, std::vector<uint16_t>(32, 0)));
}

}  // namespace zt
