#include "input.h"

#include <SDL.h>

#include "framework/frame_pacer.h"
#include "framework/sound_table.h"
#include "frog_actions.h"
#include "frogs.h"
#include "game_globals.h"
#include "help.h"
#include "level_table.h"
#include "message_log.h"
#include "music.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "signals.h"

namespace {

// A direction of the pad during play: the player's frog walks, turns up and jumps, drops through a
// platform or stops; the panel's move hand follows.
void direction_press(int button) {
    const int frog = player_frog;
    switch (button) {
    case kPadUp:
        move_mode = kMoveModeJump;
        frog_hop(frog);
        break;
    case kPadUpLeft:
        move_mode = kMoveModeJump;
        frog_face_up_left(frog);
        frog_move_up(frog);
        break;
    case kPadLeft:
        move_mode = kMoveModeWalk;
        frog_walk_left(frog);
        break;
    case kPadDownLeft:
        move_mode = kMoveModeJump;
        frog_walk_left(frog);
        frog_move_down(frog);
        break;
    case kPadDown:
        move_mode = kMoveModeJump;
        frog_down(frog);
        break;
    case kPadDownRight:
        move_mode = kMoveModeJump;
        frog_walk_right(frog);
        frog_move_down(frog);
        break;
    case kPadRight:
        move_mode = kMoveModeWalk;
        frog_walk_right(frog);
        break;
    case kPadUpRight:
        move_mode = kMoveModeJump;
        frog_face_up_right(frog);
        frog_move_up(frog);
        break;
    default: break;
    }
}

// START: the panel shows again and the frogs in play start afresh at new places.
void start_press() {
    panel_visible = 1;
    // KEPT(gribbleton-start-at-level-eight): at level 8 START sends the game back: the next frame
    // advances from level 2 to level 3.
    if (level_number >= kLastLevel) {
        survivor = player_frog;
        level_number = 2;
    }
    for (int i = 0; i < frog_count; ++i)
        frog_reset(i);
    frog_scatter_all();
}

// A press of a pad button during play. Returns true when the game ends (L with R).
bool pad_press(int button, bool& l_down, bool& r_down) {
    if (button >= kPadUp && button <= kPadUpRight) {
        direction_press(button);
        return false;
    }
    switch (button) {
    case kPadStart: start_press(); break;
    case kPadSelect: paused = paused == 0 ? 1 : 0; break;
    case kPadL:
        fire_flag = 0;
        if (r_down)
            return true;
        message_log_clear();
        music_next_track();
        l_down = true;
        break;
    case kPadR:
        if (l_down)
            return true;
        show_help();
        r_down = true;
        break;
    case kPadA:
    case kPadStickPressed:
        ++fire_latch;
        fire_flag = 1;
        frog_fire(player_frog, weapon);
        break;
    case kPadX:
        fire_flag = 0;
        if (fire_latch == 0) {
            fire_latch = 1;
            --weapon;
        }
        break;
    case kPadVolumeUp: sound_volume_step(kVolumeStep); break;
    case kPadVolumeDown: sound_volume_step(-kVolumeStep); break;
    default: break;  // B and Y do nothing
    }
    return false;
}

void pad_release(int button, bool& l_down, bool& r_down) {
    switch (button) {
    case kPadL: l_down = false; break;
    case kPadR: r_down = false; break;
    case kPadA:
    case kPadB:
    case kPadX:
    case kPadY:
        fire_latch = 0;
        if (paused != 0)
            paused = 0;  // any release of these four ends a pause
        break;
    default: break;
    }
}

}  // namespace

int game_input() {
    bool l_down = false;
    bool r_down = false;
    SDL_Event event;
    // The desktop window's close button quits as L and R do, also when a wait of the help that R
    // opened took its quit event; the events after it are left.
    while (!display_close_requested() && SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: return 1;
        case SDL_JOYBUTTONDOWN:
            if (pad_press(event.jbutton.button, l_down, r_down))
                return 1;
            break;
        case SDL_JOYBUTTONUP: pad_release(event.jbutton.button, l_down, r_down); break;
        default: break;  // keys, mouse and the rest are passed over
        }
    }
    return display_close_requested() ? 1 : 0;
}

void wait_button() {
    bool accepted = false;
    for (;;) {
        end_if_signalled();
        // The desktop window's close button ends every wait, so the game goes its way out to the
        // end without a press (the quit event itself is passed over, as on the handheld).
        if (display_close_requested())
            return;
        SDL_Event event;
        if (!SDL_PollEvent(&event)) {
            if (accepted)
                return;
            // FIX(gribbleton-wait-spin): guards against a core held at full load while a player
            // reads a screen: an empty queue sleeps 1 ms before the next poll.
            frame_clock.delay(1);
            continue;
        }
        switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_f) {
                SDL_WM_ToggleFullScreen(screen);
            } else {
                accepted = true;
                paused = 0;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            accepted = true;
            paused = 0;
            break;
        case SDL_JOYBUTTONDOWN: {
            const int button = event.jbutton.button;
            if ((button >= kPadStart && button <= kPadY) || button == kPadStickPressed) {
                accepted = true;
                paused = 0;
            } else if (button == kPadVolumeUp) {
                sound_volume_step(kVolumeStep);
            } else if (button == kPadVolumeDown) {
                sound_volume_step(-kVolumeStep);
            }
            break;
        }
        default: break;  // directions, releases and quit events
        }
    }
}
