#include "game_over.h"

#include "font.h"
#include "frame_loop.h"
#include "framework/pictures.h"
#include "game_state.h"
#include "name_entry.h"
#include "picture_variants.h"
#include "platform/display.h"
#include "quit.h"
#include "sound_bank.h"
#include "topten.h"
#include "waits.h"
#include "world.h"

namespace {

// The pause after the game-over screen, before a button counts.
constexpr uint32_t kGameOverPause = 1000;

void wait_or_quit() {
    if (wait_button() == 1)
        quit_to_menu();
}

}  // namespace

bool game_over() {
    SoundCues sounds;
    // The normal view, also after the mini-map; the HUD draws the game-over boxes.
    draw_frame(sounds);
    sounds.play_all();
    display_show_still(screen);
    set_score_entry();
    pause_and_drain(kGameOverPause);
    if (wait_button(OnA::respawns_player) == 1)
        quit_to_menu();
    // KEPT(corvanta-flags-survive-restart): pause, boost and the mini-map flag stay as they were.
    return player().state >= 0;
}

void closing_sequence() {
    sound_halt(kSlotMusic);
    sound_loop(kSlotAttract);
    if (enter_name(screen) == 1) {
        drain_events();
    } else {
        show_picture(screen, "bmp/fishfood.bmp");
        wait_or_quit();
    }
    set_full_clip(screen);
    show_scores(screen);
    font_free();
    wait_or_quit();
    sound_start(kSlotAlert, 0);
    show_picture(screen, "bmp/orca.bmp");
    wait_or_quit();
    paint_screen(screen, 0);
    display_show_still(screen);
    quit_to_menu();
}
