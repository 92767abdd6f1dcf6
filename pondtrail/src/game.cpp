#include "game.h"

#include "assets.h"
#include "bitmap_font.h"
#include "buttons.h"
#include "high_scores.h"
#include "name_entry.h"
#include "picture.h"
#include "system.h"

int32_t score = 0;
Player* player = nullptr;
EnemyList* enemy_list = nullptr;
Water* water = nullptr;
Menu main_menu;
Menu pause_menu;

void reset_game() {
    score = 0;
    pause_menu.setup(160, 120, "CONTINUE", "EXIT");
    delete enemy_list;
    enemy_list = new EnemyList;
    delete player;
    player = new Player;
}

void run_splash() {
    while (!(button_held[kPadStart] || button_held[kPadB] || button_held[kPadY])) {
        // The screen is not cleared: the splash picture covers it.
        draw_centered(splash_pic, 160, 120);
        draw_text(font1, 160, 225, align_center, "PRESS START");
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
    fill_screen(0, 0, 0);
    draw_centered(back_pic, 160, 120);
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
    case menu_main: main_menu_screen(); break;
    case menu_scores:
        show_scores();
        if (take_b())
            menu_state = menu_main;
        break;
    case menu_options:
        draw_text(font1, 160, 120, align_center, "NO OPTIONS YET");
        if (take_b())
            menu_state = menu_main;
        break;
    default: break;
    }
}

void FrameLoop::main_menu_screen() {
    draw_centered(title_pic, 160, picture_height(title_pic));
    main_menu.update();
    const bool taken = take_b();
    const int choice = main_menu.draw();
    if (!taken)
        return;
    switch (choice) {
    case 0: in_game = true; break;
    case 1: menu_state = menu_scores; break;
    case 2: menu_state = menu_options; break;
    case 3: quit = true; break;
    default: break;
    }
}

void FrameLoop::play_frame() {
    update_enemies(enemy_list);
    if (player->dead) {
        player_death_update();
    } else {
        player_update();
    }
    draw_text(font1, 10, 10, align_left, "SCORE:");
    draw_number(font1, 65, 10, align_left, score);
    if (!take_b())
        return;
    if (!player->dead) {
        paused = true;
        return;
    }
    if (enter_name() == 1)
        menu_state = menu_scores;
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
    if (choice == 0) {
        paused = false;
    } else if (choice == 1) {
        in_game = false;
        new_game_pending = true;
    }
}
