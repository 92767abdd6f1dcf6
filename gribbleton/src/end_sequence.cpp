#include "end_sequence.h"

#include "dead_overlay.h"
#include "font.h"
#include "framework/frame_pacer.h"
#include "framework/pictures.h"
#include "framework/sound_table.h"
#include "game_globals.h"
#include "input.h"
#include "level_map.h"
#include "level_table.h"
#include "platform/console_menu.h"
#include "platform/display.h"
#include "signals.h"
#include "sprite_types.h"
#include "topten.h"
#include "topten_pictures.h"

namespace {
constexpr int32_t kNameEntryPeriod = 55;
}  // namespace

int close_and_start_menu() {
    sound_close();
    SDL_Quit();
    run_console_menu();  // returns only when the menu program cannot be started
    return 0;
}

void run_name_entry() {
    int saved = 0;
    do {
        end_if_signalled();
        topten_pictures_draw(screen);
        saved = enter_name(screen);
        // FIX(gribbleton-flips-through-display): every flip goes through the display stand-in, as
        // the frame loop's does, so the desktop shows it the one way the display chooses.
        display_show(screen);
        frame_clock.delay(frame_pace(kNameEntryPeriod));
        // The desktop window's close button leaves the entry unsaved, as a quit leaves a game
        // that was not won: the table and its file stay as they were.
    } while (!saved && !display_close_requested());
}

int run_end_sequence() {
    select_palette(screen, 0);
    if (level_number > kLastLevel) {
        if (score_qualifies()) {
            run_name_entry();
        } else {
            show_bmp(screen, "bmp/notopten.bmp", 0);
            wait_button();
        }
    }
    clip_rect = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
    SDL_SetClipRect(screen, &clip_rect);
    show_scores(screen);
    font_free();
    dead_overlay_free();
    topten_pictures_free();
    sprites_free();
    level_free();
    wait_button();
    show_bmp(screen, "bmp/grimfrog.bmp", 0);
    wait_button();
    paint_screen(screen, 0);
    display_show_still(screen);
    return close_and_start_menu();
}
