#include "state_frames.h"

#include "assets.h"
#include "console_exit.h"
#include "draw.h"
#include "draw_effects.h"
#include "draw_scene.h"
#include "fonts.h"
#include "game_clock.h"
#include "pad.h"
#include "platform/display.h"
#include "platform/quit_signals.h"
#include "play.h"
#include "screens.h"
#include "sound.h"
#include "title_menu.h"

namespace {

// What the logic of the current step asks to hear; played right after each piece of logic.
AudioCues cues;

constexpr int kMenuStyle = 0;
constexpr int kCurrentItemStyle = 1;
constexpr int kCreditStyle = 2;
constexpr const char* kMarker = ">       <";
constexpr const char* kItemNames[] = {"PLAY", "CREDIT", "EXIT"};
constexpr int kClearX = 80;
constexpr int kClearY = 64;

// Game over: the 112 x 96 animation and the 160 x 32 caption of the game-over sheet.
constexpr int kGameOverAnimX = 104;
constexpr int kGameOverAnimY = 48;
constexpr int kGameOverAnimW = 112;
constexpr int kGameOverAnimH = 96;
constexpr int kGameOverFrames = 2;
constexpr int kGameOverDelay = 150;
constexpr SDL_Rect kCaptionCell{0, 96, 160, 32};
constexpr int kCaptionX = 80;
constexpr int kCaptionY = 144;

constexpr int kInitialsGroundWidth = 480;

// EXIT's way out: the assets freed, then the console's menu program.
[[noreturn]] void leave_by_exit() {
    free_assets();
    // KEPT(zorikblast-mixer-never-closed): the game leaves without closing the mixer.
    exit_to_console_menu();
}

void draw_title_menu(const TitleMenu& menu) {
    for (int item = kItemPlay; item <= kItemExit; ++item)
        DrawText9_center_x(assets.font9, kItemNames[item - 1], title_item_row(item), kMenuStyle);
    DrawText9_center_x(assets.font9, kItemNames[menu.item - 1], title_item_row(menu.item),
                       kCurrentItemStyle);
    DrawText9_center_x(assets.font9, kMarker, menu.marker_row, kMenuStyle);
}

void title_state_frame(Game& game) {
    // KEPT(zorikblast-music-restarts): the menu music starts again at each return to the title.
    if (game.play_menu != 0) {
        cues.play_music(Music::menu, kMusicForever);
        game.play_menu = 0;
    }
    play_cues(cues);
    set_new_game(game);
    title_screen(game);
    set_new_game_timers(game);
}

void play_state_frame(Game& game) {
    play_begin(game, cues);
    play_cues(cues);
    ClearScreen(screen_black());
    starfield(game.stars);
    if (start_pressed_anew(game, read_pad()))
        run_pause(game);
    const Pad pad = read_pad();
    play_update(game, pad, cues);
    play_cues(cues);
    draw_play_scene(game);
    play_finish(game, pad, cues);
    play_cues(cues);
}

void cleared_state_frame(Game& game) {
    draw_play_backdrop(game, true);
    MoveDrawExplosion(game.explosion);
    cleared_update(game, GetTicks(), cues);
    play_cues(cues);
    DrawBg(assets.Clear, kClearX, kClearY, 1);
}

void intro_state_frame(Game& game) {
    draw_play_backdrop(game, true);
    intro_update(game, cues);
    play_cues(cues);
    draw_world_label(game);
}

void gameover_state_frame(Game& game) {
    ClearScreen(screen_black());
    starfield(game.stars);
    draw_status_line(game);
    draw_ground_strip();
    draw_formation(game);
    Draw_animated(game.Ship, assets.Gameover, kGameOverAnimX, kGameOverAnimY, kGameOverAnimW,
                  kGameOverAnimH, 0, 0, kGameOverFrames, kGameOverDelay);
    if (blink_step(game.draw)) {
        DrawSprite(assets.Gameover, kCaptionX, kCaptionY, kCaptionCell.w, kCaptionCell.h,
                   kCaptionCell.x, kCaptionCell.y);
    }
    gameover_update(game, cues);
    play_cues(cues);
}

void initials_state_frame(Game& game) {
    // KEPT(zorikblast-initials-unreachable): the initials screen reads no button, and no
    // transition leads into it or out of it.
    ClearScreen(screen_black());
    starfield(game.stars);
    draw_status_line(game);
    draw_ground_strip(kInitialsGroundWidth);
    DrawText9(assets.font9, "ENTER YOUR INITIALS!", 48, 64, kMenuStyle);
    DrawText9(assets.font9, "LEFT AND RIGHT CHANGE LETTER!", 12, 128, kMenuStyle);
    DrawText9(assets.font9, "BUTTON 1 CHOOSES A LETTER!", 24, 136, kMenuStyle);
    DrawText9(assets.font9, "BUTTON 2 DELETES A LETTER!", 24, 144, kMenuStyle);
}

}  // namespace

void present() {
    // FIX(zorikblast-step-per-refresh): the flip waits for the handheld's 60 Hz refresh.
    display_flip(screen);
    pad_refresh();
    // The desktop window's close button, SIGINT and SIGTERM end the game from any screen, the way
    // EXIT does.
    if (display_close_requested() || quit_signal_received() != 0) {
        cues.halt_music();
        play_cues(cues);
        leave_by_exit();
    }
}

void main_loop_pass(Game& game) {
    run_state_frame(game);
    present();
}

void run_state_frame(Game& game) {
    switch (game.gamestate) {
    case kStateTitle: title_state_frame(game); break;
    case kStatePlay: play_state_frame(game); break;
    case kStateCleared: cleared_state_frame(game); break;
    case kStateIntro: intro_state_frame(game); break;
    case kStateGameOver: gameover_state_frame(game); break;
    case kStateInitials: initials_state_frame(game); break;
    default: break;
    }
}

int title_screen(Game& game) {
    TitleMenu menu = title_menu_start();
    for (;;) {
        DrawBg(assets.title, 0, 0, 0);
        const Pad pad = read_pad();
        const TitleAction action = title_menu_input(menu, game, pad, cues);
        play_cues(cues);
        if (action == TitleAction::play)
            return 1;
        if (action == TitleAction::exit)
            leave_by_exit();
        draw_title_menu(menu);
        title_menu_scroll(menu);
        DrawText9(assets.font9, kCreditLine, menu.credit_column, kCreditRow, kCreditStyle);
        title_menu_release(game, pad);
        present();
    }
}

void run_pause(Game& game) {
    for (;;) {
        ClearScreen(screen_black());
        starfield(game.stars);
        draw_ground_strip();
        draw_status_line(game);
        draw_play_objects(game);
        MoveDrawExplosion(game.explosion);
        // KEPT(zorikblast-pause-no-lives): the pause shows no life icons.
        if (blink_step(game.draw))
            draw_pause_label();
        if (start_pressed_anew(game, read_pad()))
            return;
        present();
    }
}
