#include "play.h"

#include <SDL_mixer.h>

#include "assets.h"
#include "enemies.h"
#include "input.h"
#include "platform/display.h"
#include "scores.h"
#include "system.h"
#include "text.h"
#include "timer.h"

GameObject objects[kObjectCount];
uint8_t game_over = 0;
int game_start_ticks = 0;
int last_speed_up = 0;
int previous_ticks = 0;
float frame_seconds = 0.0f;

namespace {

struct StartPlace {
    float x, y, speed;
    bool dir_x, dir_y;
};
// The player (whose directions are not used), then e1-e4.
constexpr StartPlace kStart[kObjectCount] = {
    {109, 108, 75, false, false}, {37, 37, 40, true, true},     {143, 32, 40, false, true},
    {37, 170, 40, true, false},   {161, 176, 40, false, false},
};

// KEPT(quindo-warp-below-start): the pointer is warped one pixel below the player's start
// (109, 108); on a desktop the warp moves the desktop's own pointer too.
constexpr int kWarpX = 109;
constexpr int kWarpY = 109;

constexpr int kScreenRight = 319;  // the last column and row the player's box may reach
constexpr int kScreenBottom = 239;

SDL_Surface* picture_of(int k) {
    return k == kPlayer ? player_sprite : enemy_sprites[k - kEnemy1];
}

void set_velocity_x(GameObject& p, int sign) {
    if (sign < 0 && p.x >= 0)
        p.vel_x = -p.speed_x;
    if (sign > 0 && p.x + p.w <= kScreenRight)
        p.vel_x = p.speed_x;
}

void set_velocity_y(GameObject& p, int sign) {
    if (sign < 0 && p.y >= 0)
        p.vel_y = -p.speed_y;
    if (sign > 0 && p.y + p.h <= kScreenBottom)
        p.vel_y = p.speed_y;
}

constexpr uint8_t kGreen[3] = {0, 255, 0};

}  // namespace

void reset_objects() {
    for (int k = 0; k < kObjectCount; ++k) {
        GameObject& o = objects[k];
        o.x = kStart[k].x;
        o.y = kStart[k].y;
        o.speed_x = o.speed_y = kStart[k].speed;
        o.vel_x = o.vel_y = 0.0f;
        if (k != kPlayer) {
            o.dir_x = kStart[k].dir_x;
            o.dir_y = kStart[k].dir_y;
        }
        SDL_Surface* picture = picture_of(k);
        o.w = picture != nullptr ? picture->w : 0;
        o.h = picture != nullptr ? picture->h : 0;
    }
    game_start_ticks = game_ticks();
}

void handle_play_input() {
    take_event(InputScreen::play);
    GameObject& p = objects[kPlayer];
    // KEPT(quindo-esc-ends-in-game-over): ESC ends the game as a loss would: "Game Over", the
    // wait and the table follow.
    if (held(SDLK_ESCAPE))
        game_over = 1;
    if (pointer_moved()) {
        int mx = 0;
        int my = 0;
        SDL_GetMouseState(&mx, &my);
        p.x = static_cast<float>(mx);
        p.y = static_cast<float>(my);
    }
    apply_volume_buttons();
    // KEPT(quindo-screen-edge-bounds): a direction is refused only at the screen's edges, not
    // the field's (the border test ends the game first). Later tests override earlier ones:
    // KEPT(quindo-right-beats-left): with both held right wins over left and down over up.
    if (held(SDLK_LEFT) || held(kPadLeft))
        set_velocity_x(p, -1);
    if (held(SDLK_RIGHT) || held(kPadRight))
        set_velocity_x(p, 1);
    if (held(SDLK_UP) || held(kPadUp))
        set_velocity_y(p, -1);
    if (held(SDLK_DOWN) || held(kPadDown))
        set_velocity_y(p, 1);
    if (held(kKeyY) || held(kPadY)) {
        reset_objects();
        game_over = 0;
    }
    if (held(kPadUpLeft)) {
        set_velocity_x(p, -1);
        set_velocity_y(p, -1);
    }
    if (held(kPadUpRight)) {
        set_velocity_x(p, 1);
        set_velocity_y(p, -1);
    }
    if (held(kPadDownLeft)) {
        set_velocity_y(p, 1);
        set_velocity_x(p, -1);
    }
    if (held(kPadDownRight)) {
        set_velocity_y(p, 1);
        set_velocity_x(p, 1);
    }
}

void speed_up() {
    // KEPT(quindo-speed-up-carried): last_speed_up is never reset, so the first speed-up of a
    // new game or a restart may come sooner than ten seconds into it.
    if ((game_ticks() - last_speed_up) / 1000 <= kSpeedUpSeconds - 1)
        return;
    for (GameObject& o : objects) {
        o.speed_x += kSpeedUpStep;
        o.speed_y += kSpeedUpStep;
    }
    last_speed_up = game_ticks();
}

int survival_seconds() {
    return (game_ticks() - game_start_ticks) / 1000;
}

void play_frame_update() {
    const int now = game_ticks();
    frame_seconds = static_cast<float>((now - previous_ticks) / 1000.0);
    previous_ticks = now;
    handle_play_input();
    GameObject& p = objects[kPlayer];
    p.x += p.vel_x * frame_seconds;
    p.y += p.vel_y * frame_seconds;
    move_enemies();
    check_player_hit();
    speed_up();
    // The block moves only in frames in which a direction is held.
    p.vel_x = 0.0f;
    p.vel_y = 0.0f;
}

bool covers_screen(const SDL_Surface* picture) {
    return picture != nullptr && screen != nullptr && picture->w >= screen->w &&
           picture->h >= screen->h && (picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) == 0;
}

void draw_background() {
    // A background without a key or alpha that covers the whole screen hides every pixel of the
    // black beneath it, so the fill is left out: the same pixels for a third less of the frame.
    if (!covers_screen(background))
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    draw_whole(background);
}

void draw_blocks() {
    for (int k = 0; k < kObjectCount; ++k) {
        const GameObject& o = objects[k];
        blit_region(picture_of(k), screen, 0, 0, static_cast<int>(o.x), static_cast<int>(o.y), o.w,
                    o.h);
    }
}

void draw_hud(int seconds) {
    draw_number(screen, seconds, hud_font, 240, 0, kGreen[0], kGreen[1], kGreen[2]);
    draw_number(screen, static_cast<int>(objects[kPlayer].speed_x), menu_font, 240, 50, kGreen[0],
                kGreen[1], kGreen[2]);
}

const char* countdown_text(int s) {
    static const char* const kDigits[] = {"3", "2", "1"};
    return s >= 0 && s <= 2 ? kDigits[s] : nullptr;
}

namespace {

void run_countdown() {
    const int t0 = game_ticks();
    display_warp_mouse(kWarpX, kWarpY);
    play_speech(speech_countdown);
    bool last = false;
    while (!last) {
        draw_background();
        draw_blocks();
        const char* digit = countdown_text((game_ticks() - t0) / 1000);
        if (digit != nullptr)
            draw_text(screen, digit, title_font, 0, 0, kGreen[0], kGreen[1], kGreen[2],
                      kAlignCentred);
        else
            last = true;
        take_event(InputScreen::play);
        if (confirm_held()) {
            Mix_HaltChannel(-1);
            clear_input();
            last = true;
        }
        if (leave_asked())
            last = true;
        end_frame();
    }
}

// Returns the seconds shown in the last frame.
int run_play_loop() {
    play_music(music2);
    reset_objects();
    previous_ticks = game_ticks();
    display_warp_mouse(kWarpX, kWarpY);
    bool first_frame = true;
    int seconds = 0;
    while (game_over == 0 && !leave_asked()) {
        draw_background();
        play_frame_update();
        draw_blocks();
        seconds = survival_seconds();
        draw_hud(seconds);
        if (game_over == 1)
            draw_text(screen, "Game Over", title_font, 0, 0, kGreen[0], kGreen[1], kGreen[2],
                      kAlignCentred);
        end_frame();
        if (first_frame) {
            // Puts back positions, speeds and the survival clock, not game_over (a game lost in
            // its first frame still ends) and not last_speed_up.
            reset_objects();
            first_frame = false;
        }
    }
    return seconds;
}

}  // namespace

void play_game() {
    reset_objects();
    game_over = 0;
    run_countdown();
    // KEPT(quindo-late-quit): a quit event during the countdown or play only sets
    // quit_requested; the game runs to its end and the menu then ends the program. The desktop
    // window's close button, SIGINT and SIGTERM abandon the game at once: nothing is entered in
    // the table.
    if (leave_asked())
        return;
    const int seconds = run_play_loop();
    play_music(music1);
    game_over = 0;
    if (leave_asked())
        return;
    play_speech(speech_gameover);
    wait_button();
    if (qualifies(seconds) && !leave_asked())
        enter_name(seconds);
}
