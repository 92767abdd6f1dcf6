#include "game.h"

#include "assets.h"
#include "bitmap_font.h"
#include "buttons.h"
#include "high_scores.h"
#include "name_entry.h"
#include "picture.h"
#include "sound.h"
#include "system.h"

int32_t score = 0;
Player* player = nullptr;
EnemyList* enemy_list = nullptr;
Water* water = nullptr;
Menu main_menu;
Menu pause_menu;

namespace {

constexpr int kPressStartY = 225;  // "PRESS START" under the splash picture
// The HUD in the top left corner: the label, then the score.
constexpr int kHudY = 10;
constexpr int kHudLabelX = 10;
constexpr int kHudScoreX = 65;

void draw_hud() {
    draw_text(font1, kHudLabelX, kHudY, kAlignLeft, "SCORE:");
    draw_number(font1, kHudScoreX, kHudY, kAlignLeft, score);
}

}  // namespace

void setup_main_menu() {
    main_menu.setup(kScreenCentreX, kScreenCentreY, "PLAY", "SCORES", "OPTIONS", "EXIT");
}

void reset_game() {
    score = 0;
    pause_menu.setup(kScreenCentreX, kScreenCentreY, "CONTINUE", "EXIT");
    delete enemy_list;
    enemy_list = new EnemyList;
    delete player;
    player = new Player;
}

void run_splash() {
    while (!(button_held[kPadStart] || button_held[kPadB] || button_held[kPadY]) && !quit_asked()) {
        // The screen is not cleared: the splash picture covers it.
        draw_centered(splash_pic, kScreenCentreX, kScreenCentreY);
        draw_text(font1, kScreenCentreX, kPressStartY, kAlignCenter, "PRESS START");
        end_frame();
    }
}

// One press of B acts once: a B still held from the screen before is taken only after a frame
// in which the last button event was a release.
bool FrameLoop::take_b() {
    if (!any_button)
        b_latch = false;
    if (button_held[kPadB] && !b_latch) {
        b_latch = true;
        return true;
    }
    return false;
}

void FrameLoop::run_pass() {
    // SIGINT, SIGTERM or the window's close button ends the loop as EXIT does, after this frame.
    // FIX(pondtrail-close-button): guards against a window whose close button does nothing.
    if (quit_asked())
        quit = true;
    fill_screen(0, 0, 0);
    draw_centered(back_pic, kScreenCentreX, kScreenCentreY);
    water_step(water);
    if (in_game) {
        if (paused) {
            pause_frame();
        } else {
            play_frame();
        }
    } else {
        if (new_game_pending) {
            reset_game();
            paused = false;
            new_game_pending = false;
        }
        menu_screen();
    }
}

void FrameLoop::menu_screen() {
    switch (menu_state) {
    case kMenuMain: main_menu_screen(); break;
    case kMenuScores:
        show_scores();
        if (take_b())
            menu_state = kMenuMain;
        break;
    case kMenuOptions:
        draw_text(font1, kScreenCentreX, kScreenCentreY, kAlignCenter, "NO OPTIONS YET");
        if (take_b())
            menu_state = kMenuMain;
        break;
    default: break;
    }
}

void FrameLoop::main_menu_screen() {
    draw_centered(title_pic, kScreenCentreX, picture_height(title_pic));
    main_menu.update();
    const bool taken = take_b();
    const int choice = main_menu.draw();
    if (!taken)
        return;
    switch (choice) {
    case kMainPlay: in_game = true; break;
    case kMainScores: menu_state = kMenuScores; break;
    case kMainOptions: menu_state = kMenuOptions; break;
    case kMainExit: quit = true; break;
    default: break;
    }
}

void FrameLoop::play_frame() {
    // The updates first, in the game's order; then the frame shows what they left, in the same
    // order: enemies, the trail and the player (or its death), the HUD.
    update_enemies(enemy_list, &enemy_frame_);
    for (int plop : enemy_frame_.plops)
        play_sound(plop_sound[plop], 0);
    int32_t death_frame = kPlayerDeathFrames;
    if (player->dead) {
        death_frame = player_death_update();
    } else {
        player_update();
    }
    draw_enemies(enemy_frame_);
    if (player->dead) {
        draw_player_death(death_frame);
    } else {
        draw_player();
    }
    draw_hud();

    // KEPT(pondtrail-no-game-over-screen): after the death the play screen goes on (enemies, HUD,
    // no player) until B leads to the name entry.
    if (!take_b())
        return;
    if (!player->dead) {
        paused = true;
        return;
    }
    if (enter_name() == 1)
        menu_state = kMenuScores;
    in_game = false;
    paused = false;
    new_game_pending = true;
}

void FrameLoop::pause_frame() {
    pause_menu.update();
    const bool taken = take_b();
    const int choice = pause_menu.draw();
    if (!taken)
        return;
    if (choice == kPauseContinue) {
        paused = false;
    } else if (choice == kPauseExit) {
        in_game = false;
        new_game_pending = true;
    }
}

void run_game() {
    run_splash();
    setup_main_menu();
    water = new Water(back_pic);
    play_music(music, -1);

    FrameLoop loop;
    while (!loop.quit) {
        loop.run_pass();
        end_frame();
    }
}
