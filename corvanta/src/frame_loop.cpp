#include "frame_loop.h"

#include "collisions.h"
#include "currents.h"
#include "font.h"
#include "framework/frame_pacer.h"
#include "game_state.h"
#include "hud.h"
#include "input.h"
#include "minimap.h"
#include "movement.h"
#include "ocean_scroll.h"
#include "platform/display.h"
#include "quit.h"
#include "signals.h"
#include "world.h"
#include "world_view.h"
#include "wrap16.h"

namespace {

// One more predator wakes every this many frames.
constexpr int16_t kWakePeriod = 25;

}  // namespace

void draw_frame(SoundCues& sounds) {
    set_full_clip(screen);
    scroll_ocean(screen, backdrop);
    draw_world(screen, fish_sheet, sounds, fish_sheet_mirror);
}

FrameEnd play_frame() {
    SoundCues sounds;
    if (paused != 0) {
        // Nothing moves; the box goes over whatever the screen shows.
        draw_message_box(screen);
        draw_text(screen, 128, 95, "PAUSED", -1, kFontMessage);
    } else {
        assign_currents();
        move_all();
        frame_counter = wrap16_add(frame_counter, 1);
        if (frame_counter % kWakePeriod == 0 && active_predators < predator_count)
            active_predators = wrap16_add(active_predators, 1);
        check_collisions(sounds);
        sounds.play_all();
        // The fish's behaviour and the predators' decisions run in the world view, so they rest
        // while the mini-map is shown.
        if (minimap_visible != 0)
            draw_minimap(screen, sounds);
        else
            draw_frame(sounds);
        sounds.play_all();
    }
    display_show(screen);
    if (game_input() == 1) {
        player().state = kEaten;
        return FrameEnd::quit;
    }
    return FrameEnd::next_frame;
}

void run_play() {
    for (;;) {
        leave_if_signalled();
        const FrameEnd end = play_frame();
        // The desktop window's close button ends the game, where SDL's quit event alone ends
        // only the play (see game_input).
        leave_if_closed();
        if (end == FrameEnd::quit)
            return;
        wait_clock.delay(frame_pace(kFramePeriod));
        if (player().state == kEaten)
            return;
    }
}
