/*
 * Draws the menu and turns the cursor block's position into a choice. Each pass of run_menu finds
 * the touched item, draws the menu, then reads input; a confirm runs the chosen screen to its end
 * inside the loop before the menu resumes. The shared quit_requested flag ends the loops, and the
 * pictures must be loaded first because they also serve as hit boxes.
 */
#include "menu.h"

#include "assets.h"
#include "collide.h"
#include "credits.h"
#include "input.h"
#include "platform/display.h"
#include "play.h"
#include "scores.h"
#include "system.h"
#include "text.h"

const MenuItem kMenuItems[kMenuItemCount] = {
    {40, 40, "Play", 30, 75},
    {247, 40, "Highscores", 194, 68},
    {40, 167, "Credits", 10, 203},
    {226, 187, "Quit", 228, 201},
};

namespace {

constexpr int kCursorStep = 2;
constexpr int kWarpX = 109;  // the player's start place
constexpr int kWarpY = 108;

}  // namespace

int menu_selection(const MenuCursor& cursor) {
    int selection = kChoiceNone;
    // No early exit: a later hit replaces an earlier one. k + 1 turns the table index into a
    // MenuChoice, so touching block 2 gives 3, kChoiceCredits.
    for (int k = 0; k < kMenuItemCount; ++k) {
        if (boxes_overlap(enemy_sprites[k], static_cast<float>(kMenuItems[k].x),
                          static_cast<float>(kMenuItems[k].y), player_sprite,
                          static_cast<float>(cursor.x), static_cast<float>(cursor.y)))
            selection = k + 1;
    }
    return selection;
}

void draw_menu(const MenuCursor& cursor, int selection) {
    draw_title_screen();
    for (int k = 0; k < kMenuItemCount; ++k) {
        SDL_Surface* item = enemy_sprites[k];
        blit_region(item, screen, 0, 0, kMenuItems[k].x, kMenuItems[k].y, item->w, item->h);
    }
    for (int k = 0; k < kMenuItemCount; ++k) {
        const bool selected = selection == k + 1;
        draw_text(screen, kMenuItems[k].label, menu_font, kMenuItems[k].label_x,
                  kMenuItems[k].label_y, selected ? 0 : 255, 255, selected ? 0 : 255, kAlignAt);
    }
    blit_region(player_sprite, screen, 0, 0, cursor.x, cursor.y, player_sprite->w,
                player_sprite->h);
}

bool menu_input(MenuCursor& cursor) {
    take_event(InputScreen::play);
    if (held(SDLK_ESCAPE))
        quit_requested = 1;
    // The pointer is applied before the direction steps. While the last event is still a motion,
    // each frame starts again from the pointer, so held steps do not add up.
    if (pointer_moved())
        SDL_GetMouseState(&cursor.x, &cursor.y);
    apply_volume_buttons();
    if (held(SDLK_UP) || held(kPadUp) || held(kPadUpLeft) || held(kPadUpRight)) {
        if (cursor.y > 0)
            cursor.y -= kCursorStep;
    }
    if (held(SDLK_DOWN) || held(kPadDown) || held(kPadDownLeft) || held(kPadDownRight)) {
        if (kScreenHeight - player_sprite->h >= cursor.y)
            cursor.y += kCursorStep;
    }
    if (held(SDLK_LEFT) || held(kPadLeft) || held(kPadDownLeft) || held(kPadUpLeft)) {
        // The test comes before the step, so from the starting x of 149 the cursor passes 1 and
        // stops at -1.
        if (cursor.x > 0)
            cursor.x -= kCursorStep;
    }
    if (held(SDLK_RIGHT) || held(kPadRight) || held(kPadUpRight) || held(kPadDownRight)) {
        if (kScreenWidth - player_sprite->w >= cursor.x)
            cursor.x += kCursorStep;
    }
    return confirm_held();
}

void run_menu() {
    MenuCursor cursor;
    while (quit_requested == 0) {
        const int selection = menu_selection(cursor);
        draw_menu(cursor, selection);
        end_frame();
        // A confirm acts on the selection just drawn, not on where this frame's input moved the
        // cursor.
        if (!menu_input(cursor))
            continue;
        clear_input();
        // Each sample starts before the screen it announces and plays on over it.
        switch (selection) {
        case kChoicePlay:
            play_speech(speech_play);
            play_game();
            break;
        case kChoiceScores:
            play_speech(speech_scores);
            show_scores();
            break;
        case kChoiceCredits:
            play_speech(speech_credits);
            show_credits();
            break;
        case kChoiceQuit:
            play_speech(speech_quit);
            // Returns only when the console's menu program could not start; quit_requested is
            // then set and the loop ends before drawing again.
            quit_to_menu();
            break;
        default: break;
        }
        // Leaving the credits with ESC keeps its flag set; without this clear the next menu_input
        // could take it as a quit.
        clear_input();
        display_warp_mouse(kWarpX, kWarpY);
    }
}

void run_game() {
    // Must come before play_music: music1 is null until loaded, and a null track is silently
    // skipped.
    load_assets();
    play_music(music1);
    while (quit_requested == 0)
        run_menu();
}
