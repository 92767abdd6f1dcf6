#include "screens.h"

#include "currents.h"
#include "font.h"
#include "game_state.h"
#include "hud.h"
#include "minimap.h"
#include "movement.h"
#include "picture_variants.h"
#include "platform/display.h"
#include "quit.h"
#include "topten.h"
#include "waits.h"

namespace {

void wait_or_quit() {
    if (wait_button() == 1)
        quit_to_menu();
}

}  // namespace

void show_help() {
    set_full_clip(screen);
    show_picture(screen, "bmp/help.bmp");
    wait_or_quit();
    show_picture(screen, "bmp/controls.bmp");
    wait_or_quit();
    show_scores(screen);
    wait_or_quit();
}

void show_save_the_fish() {
    assign_currents();
    move_all();
    SoundCues sounds;
    // KEPT(corvanta-first-view-minimap): the first view is the mini-map, whatever the X flag.
    draw_minimap(screen, sounds);
    sounds.play_all();
    draw_message_box(screen);
    draw_corner_badge(screen);
    draw_text(screen, 104, 95, "SAVE THE FISH", -1, kFontMessage);
    // FIX(corvanta-flips-through-display): every flip goes through the display stand-in, as the
    // frame loop's does, so the desktop shows it the one way the display chooses.
    display_show_still(screen);
    wait_or_quit();
}
