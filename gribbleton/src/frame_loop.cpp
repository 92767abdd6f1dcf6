#include "frame_loop.h"

#include <SDL.h>

#include "framework/frame_pacer.h"
#include "frogs.h"
#include "game_globals.h"
#include "input.h"
#include "level_table.h"
#include "pickups.h"
#include "platform/display.h"
#include "signals.h"
#include "world.h"

void run_frame_loop() {
    FrameCues cues;
    for (;;) {
        end_if_signalled();
        if (level_step() == 0)
            break;  // level 8 won
        // KEPT(gribbleton-paused-frames-drawn): while paused the frame is drawn (animations, their
        // sounds and the log go on) but not shown, and the survivor is not counted again, so a
        // surviving player advances a level in every paused frame.
        if (paused == 0) {
            frog_count_alive();
            world_update(cues);
            pickups_update(cues);
            cues.perform(screen);  // in this frame, before its flip
            display_show(screen);
        }
        if (game_input() == 1)
            break;
        frame_clock.delay(frame_pace(frame_delay));
    }
}
