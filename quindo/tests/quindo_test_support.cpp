/*
 * Lets tests run the game's own loops without real time or a console, by swapping game_clock and
 * system_hooks for fakes that count calls and advance a simulated time. A test calls
 * start_test_game, installs the fakes it needs, sets its callbacks and then runs game code;
 * stop_test_game frees the pictures and fonts and puts the real clock and hooks back. Callbacks
 * run inside the fake delay and frame wait, which is where a test can push input in the middle of
 * a loop. Other helpers queue SDL events and read pixels back from the screen.
 */
#include "quindo_test_support.h"

#include <SDL_mixer.h>

#include <cstring>

#include "assets.h"
#include "input.h"
#include "platform/display.h"
#include "platform/pad_button_event.h"
#include "play.h"
#include "score_file.h"
#include "scores.h"
#include "system.h"
#include "text.h"
#include "timer.h"

uint32_t FakeClock::now = 0;
uint32_t FakeClock::delays = 0;
std::function<void()> FakeClock::on_delay;

int FakeFrames::frames = 0;
int FakeFrames::flips = 0;
std::function<void(int)> FakeFrames::on_frame;
int FakeFrames::console_menu_runs = 0;

namespace {

uint32_t fake_ticks() {
    return FakeClock::now;
}
void fake_delay(uint32_t ms) {
    // Time moves before the callback runs, so the callback sees the clock as it stands after the
    // wait.
    FakeClock::now += ms;
    FakeClock::delays += 1;
    if (FakeClock::on_delay)
        FakeClock::on_delay();
}

uint32_t sixtieths = 0;  // the frame clock's remainder, in sixtieths of a millisecond
void fake_frame_wait() {
    // A frame lasts 1000/60 ms, which is not whole, so the remainder is carried over. From 0 the
    // steps are 16, 17 and 17 ms: three frames make exactly 50 ms and sixty make 1000, with no
    // drift.
    sixtieths += 1000;
    FakeClock::now += sixtieths / 60;
    sixtieths %= 60;
    // Counted before the callback, so the first frame is reported as 1.
    FakeFrames::frames += 1;
    if (FakeFrames::on_frame)
        FakeFrames::on_frame(FakeFrames::frames);
}
int fake_flip(SDL_Surface*) {
    FakeFrames::flips += 1;
    return 0;
}
int fake_console_menu() {
    FakeFrames::console_menu_runs += 1;
    // Reports failure, so callers go on as if the console's menu program could not be started.
    return -1;
}

// Copied before any test swaps the hooks; stop_test_game restores from it.
const SystemHooks real_hooks = system_hooks;

}  // namespace

// Clears on_delay, so a test must set its callback after installing.
void FakeClock::install(uint32_t start) {
    now = start;
    delays = 0;
    on_delay = nullptr;
    game_clock = Clock{fake_ticks, fake_delay};
}

void FakeFrames::install() {
    frames = 0;
    flips = 0;
    on_frame = nullptr;
    console_menu_runs = 0;
    // Without this, the remainder left by an earlier test would shift the 16, 17, 17 ms pattern.
    sixtieths = 0;
    system_hooks = SystemHooks{fake_frame_wait, fake_flip, fake_console_menu};
}

// The caller owns the surface, unless it is stored in one of the picture globals that
// stop_test_game frees. The 5-6-5 format drops low colour bits, so (1, 2, 3) becomes black.
SDL_Surface* make_block(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* block = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(block, nullptr, SDL_MapRGB(block->format, r, g, b));
    return block;
}

void start_test_game(bool with_fonts) {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // As the game sets it: the display also watches for the window's close button.
    screen = display_set_video_mode(320, 240, 16, SDL_SWSURFACE);
    // Row 0 of kBlockSizes is the player, hence the k + 1 for the enemies.
    player_sprite = make_block(kBlockSizes[0][0], kBlockSizes[0][1], 255, 255, 0);
    for (int k = 0; k < kEnemyCount; ++k)
        enemy_sprites[k] = make_block(kBlockSizes[k + 1][0], kBlockSizes[k + 1][1], 200, 0, 0);
    background = make_block(320, 240, 0, 0, 80);
    if (with_fonts) {
        if (!TTF_WasInit())
            TTF_Init();
        title_font = TTF_OpenFont(kSourceFont, kTitleFontSize);
        menu_font = TTF_OpenFont(kSourceFont, kMenuFontSize);
        hud_font = TTF_OpenFont(kSourceFont, kHudFontSize);
        small_font = TTF_OpenFont(kSourceFont, kSmallFontSize);
    }
    // These globals outlive a test within one process, so each is put back to a known value here.
    clear_input();
    std::memset(&event, 0, sizeof event);
    quit_requested = 0;
    volume_level = kVolumeLevelCount;
    game_over = 0;
    last_speed_up = 0;
    previous_ticks = 0;
    frame_seconds = 0.0f;
    std::memcpy(last_name, "                ", sizeof last_name);
    last_name_position = 0;
    last_letter_index = 0;
    default_scores(scores);
    // Done last, so events queued while the window was opened do not reach the test as input.
    drain_events();
}

void stop_test_game() {
    drain_events();
    display_stop_close_watch();
    SDL_Surface** pictures[] = {&player_sprite,    &enemy_sprites[0], &enemy_sprites[1],
                                &enemy_sprites[2], &enemy_sprites[3], &background};
    // Pictures may already be null when the game released them itself, as after a quit from the
    // menu. Nulling each one after freeing keeps a later release from freeing it twice.
    for (SDL_Surface** picture : pictures) {
        if (*picture != nullptr)
            SDL_FreeSurface(*picture);
        *picture = nullptr;
    }
    close_fonts();
    game_clock = sdl_clock();
    system_hooks = real_hooks;
    // The callbacks may capture a fixture or locals that are about to go away, so they are dropped
    // with the test.
    FakeClock::on_delay = nullptr;
    FakeFrames::on_frame = nullptr;
}

// Only the queue is touched: SDL's own key state does not change, so the press takes effect once
// the game polls the event.
void push_key(SDLKey key, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void push_button(int button, bool down) {
    push_pad_button_event(button, down);
}

void push_mouse_button(int button, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void push_quit() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void drain_events() {
    SDL_Event e;
    // Polling also gathers pending window-system events, so those are discarded too.
    while (SDL_PollEvent(&e)) {
    }
}

// Reads the pixel as 16 bits, so it holds only for the 16-bit screen set up above; x and y must
// lie on it. Rows are stepped by pitch, in bytes, because they may be padded.
SDL_Color screen_rgb(int x, int y) {
    SDL_LockSurface(screen);
    const uint8_t* row = static_cast<const uint8_t*>(screen->pixels) + y * screen->pitch;
    const uint32_t value = reinterpret_cast<const uint16_t*>(row)[x];
    SDL_UnlockSurface(screen);
    SDL_Color c;
    SDL_GetRGB(value, screen->format, &c.r, &c.g, &c.b);
    c.unused = 0;
    return c;
}

// The far edges are excluded: (10, 60, 100, 8) covers x 10 to 109 and y 60 to 67. The test
// background's blue of 80 exceeds the threshold of 16, so callers looking for text need a black
// screen.
bool any_lit(int x, int y, int w, int h) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const SDL_Color c = screen_rgb(xx, yy);
            if (c.r > 16 || c.g > 16 || c.b > 16)
                return true;
        }
    return false;
}
