/*
 * Gives the tests a 16-bit software screen, pictures and fonts filled with known colours, direct
 * control of the button flags, and a fake clock. Pictures take the screen's pixel format, so
 * making one starts the video first. FakeSystem works by replacing system_hooks: its delay
 * advances the clock, and its flip counts frames and sets off the scripted buttons, signal and
 * close. The state is global, so install is paired with uninstall and make_test_assets with
 * free_test_assets.
 */
#include "game_fixture.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "buttons.h"
#include "platform/display.h"
#include "platform/pad_button_event.h"
#include "system.h"
#include "tests/support/close_button.h"

// Repeat calls keep the running video and a screen that is already set. Failure aborts the
// process, because the other helpers dereference screen unchecked.
void start_test_video() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
            std::abort();
        }
    }
    if (screen == nullptr) {
        screen = SDL_SetVideoMode(kScreenWidth, kScreenHeight, 16, SDL_SWSURFACE);
        if (screen == nullptr) {
            std::fprintf(stderr, "SDL_SetVideoMode failed: %s\n", SDL_GetError());
            std::abort();
        }
    }
}

SDL_Surface* make_picture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    start_test_video();
    // With the screen's masks a colour keeps its raw value when blitted, so screen_pixel can be
    // compared with screen_colour.
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, screen->format->Rmask,
                                                screen->format->Gmask, screen->format->Bmask, 0);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, r, g, b));
    SDL_SetColorKey(picture, SDL_SRCCOLORKEY, SDL_MapRGB(picture->format, 0, 0, 0));
    return picture;
}

// Column and row of an 8-wide grid pick red and green: cell 50 gives 64 + 2 * 24 = 112 and 64 + 6
// * 24 = 208. Cells must stay below 64, where green would reach 256 and wrap to 0.
SDL_Color glyph_colour(int cell, uint8_t blue) {
    SDL_Color colour;
    colour.r = static_cast<Uint8>(64 + (cell % 8) * 24);
    colour.g = static_cast<Uint8>(64 + (cell / 8) * 24);
    colour.b = blue;
    colour.unused = 0;
    return colour;
}

SDL_Surface* make_font(int h, int cells, uint8_t blue) {
    SDL_Surface* font = make_picture(h * cells, h, 0, 0, 0);
    for (int k = 0; k < cells; ++k) {
        const SDL_Color c = glyph_colour(k, blue);
        SDL_Rect cell{static_cast<Sint16>(k * h), 0, static_cast<Uint16>(h),
                      static_cast<Uint16>(h)};
        SDL_FillRect(font, &cell, SDL_MapRGB(font->format, c.r, c.g, c.b));
    }
    return font;
}

uint32_t screen_pixel(int x, int y) {
    const uint16_t* pixels = static_cast<const uint16_t*>(screen->pixels);
    // pitch counts bytes and may include padding, so half of it, not the width, steps one row of
    // 16-bit pixels.
    return pixels[y * (screen->pitch / 2) + x];
}

uint32_t screen_colour(uint8_t r, uint8_t g, uint8_t b) {
    return SDL_MapRGB(screen->format, r, g, b);
}

void clear_button_flags() {
    for (uint8_t& flag : button_held)
        flag = 0;
    any_button = 0;
}

void hold_buttons(std::initializer_list<int> held, uint8_t any) {
    for (uint8_t& flag : button_held)
        flag = 0;
    for (int b : held)
        button_held[b] = 1;
    any_button = any;
}

void clear_buttons() {
    clear_button_flags();
    SDL_Event event;
    // Events left by an earlier test would otherwise reach the next poll.
    while (SDL_PollEvent(&event)) {
    }
}

void push_button(int button, bool pressed) {
    push_pad_button_event(button, pressed);
}

uint32_t FakeSystem::now = 0;
uint32_t FakeSystem::flips = 0;
uint32_t FakeSystem::delay_calls = 0;
uint32_t FakeSystem::flip_time = 0;
std::vector<ScriptedPress> FakeSystem::script;
uint32_t FakeSystem::signal_flip = 0;
int FakeSystem::signal_number = 0;
uint32_t FakeSystem::close_flip = 0;
uint32_t FakeSystem::work_per_frame = 0;

namespace {
uint32_t fake_ticks() {
    return FakeSystem::now;
}
// Returns at once and charges the whole wait to the clock, so a timed wait takes no real time.
void fake_delay(uint32_t ms) {
    FakeSystem::now += ms;
    ++FakeSystem::delay_calls;
}
int fake_flip(SDL_Surface*) {
    FakeSystem::now += FakeSystem::work_per_frame;
    FakeSystem::flip_time = FakeSystem::now;
    // Counting comes before the comparisons: the first flip is 1, and a signal_flip or close_flip
    // of 0 matches nothing.
    ++FakeSystem::flips;
    for (const ScriptedPress& press : FakeSystem::script) {
        if (press.flip == FakeSystem::flips)
            push_button(press.button, press.pressed);
    }
    if (FakeSystem::signal_flip == FakeSystem::flips && FakeSystem::signal_number != 0)
        std::raise(FakeSystem::signal_number);
    if (FakeSystem::close_flip == FakeSystem::flips)
        press_close_button();
    return 0;
}
}  // namespace

// Script and flip settings must be filled in after this call, which clears them.
void FakeSystem::install() {
    now = 1000;
    flips = 0;
    delay_calls = 0;
    flip_time = 0;
    script.clear();
    signal_flip = 0;
    signal_number = 0;
    close_flip = 0;
    work_per_frame = 0;
    system_hooks = SystemHooks{Clock{fake_ticks, fake_delay}, fake_flip};
    frame_timer.start();
}

// Only the hooks go back; counters and script keep their values until the next install.
void FakeSystem::uninstall() {
    system_hooks = sdl_system_hooks();
}

void close_watch_start() {
    screen = display_set_video_mode(kScreenWidth, kScreenHeight, 16, SDL_SWSURFACE);
    if (screen == nullptr)
        std::abort();
}

void close_watch_stop() {
    display_stop_close_watch();
    // The quit event the close button queued would reach the next watch as a new close.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

void make_test_assets() {
    start_test_video();
    splash_pic = make_picture(320, 240, 40, 80, 120);
    back_pic = make_picture(320, 240, 48, 96, 160);
    title_pic = make_picture(100, 40, 200, 200, 40);
    player_pic = make_picture(16, 16, 240, 240, 240);
    trail_pic = make_picture(8, 8, 40, 240, 40);
    enemy_pic = make_picture(16, 16, 240, 40, 40);
    button_up_pic = make_picture(96, 24, 96, 96, 96);
    button_down_pic = make_picture(96, 24, 200, 120, 40);
    for (int i = 0; i < kDeathPictureCount; ++i) {
        // Frame 1 gets 100 + 30 = 130; the shade fits a byte up to frame 5, at 250.
        enemy_death_pic[i] = make_picture(4, 4, static_cast<uint8_t>(100 + 30 * i), 8, 8);
        player_death_pic[i] = make_picture(4, 4, 8, static_cast<uint8_t>(100 + 30 * i), 8);
    }
    // Cell k stands for character 33 + k, so 58 cells run from '!' to 'Z'.
    font1 = make_font(8, 58, kFont1Blue);
    font2 = make_font(8, 58, kFont2Blue);
    measure_pictures();
}

void use_test_picture_sizes() {
    picture_sizes.player = PictureSize{16, 16};
    picture_sizes.trail = PictureSize{8, 8};
    picture_sizes.enemy = PictureSize{16, 16};
    picture_sizes.button_height = 24;
}

void free_test_assets() {
    // Addresses, not values, so that the loop can null the globals too; SDL_FreeSurface ignores
    // null, so a second call frees nothing. screen is not listed because SDL owns it.
    SDL_Surface** singles[] = {&splash_pic, &back_pic,  &title_pic,     &player_pic,
                               &trail_pic,  &enemy_pic, &button_up_pic, &button_down_pic,
                               &font1,      &font2};
    for (SDL_Surface** picture : singles) {
        SDL_FreeSurface(*picture);
        *picture = nullptr;
    }
    for (int i = 0; i < kDeathPictureCount; ++i) {
        SDL_FreeSurface(enemy_death_pic[i]);
        SDL_FreeSurface(player_death_pic[i]);
        enemy_death_pic[i] = nullptr;
        player_death_pic[i] = nullptr;
    }
    picture_sizes = PictureSizes{};
}
