#include "waits.h"

#include <SDL.h>

#include "framework/sound_table.h"
#include "game_state.h"
#include "platform/display.h"
#include "platform/pad_buttons.h"
#include "quit.h"
#include "respawn.h"
#include "signals.h"
#include "sound_bank.h"
#include "world.h"

namespace {

// The pause after every wait for a button.
constexpr uint32_t kAfterWait = 500;
// Pauses are slept in slices this long, so that a signal is seen soon.
constexpr uint32_t kPauseSlice = 10;

}  // namespace

void spin_pause() {
    // The waits poll the queue without end; one millisecond per pass keeps the outcome and spares
    // the core.
    wait_clock.delay(1);
}

void volume_press(int32_t step) {
    sound_volume_step(step);
    sound_start(kSlotClick, 0);
}

void drain_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

void pause_and_drain(uint32_t milliseconds) {
    const uint32_t start = wait_clock.ticks();
    for (;;) {
        leave_if_signalled();
        leave_if_closed();
        const uint32_t elapsed = wait_clock.ticks() - start;
        if (elapsed >= milliseconds)
            break;
        const uint32_t left = milliseconds - elapsed;
        wait_clock.delay(left < kPauseSlice ? left : kPauseSlice);
    }
    // KEPT(corvanta-release-lost-in-drain): a release of L or R dropped here leaves it held, so a
    // later press of the other alone counts as the L + R chord.
    drain_events();
}

int wait_button(OnA on_a) {
    bool ended = false;
    for (;;) {
        leave_if_signalled();
        // The desktop window's close button asks to quit, as L + R does.
        if (display_close_requested())
            return 1;
        SDL_Event event;
        if (!SDL_PollEvent(&event)) {
            if (ended)
                break;
            // FIX(corvanta-wait-sleeps): a millisecond's sleep per empty poll spares the core.
            spin_pause();
            continue;
        }
        switch (event.type) {
        case SDL_QUIT: return 1;
        case SDL_JOYBUTTONDOWN:
            switch (event.jbutton.button) {
            case kPadStart:
            case kPadSelect:
            case kPadB:
            case kPadY:
            case kPadStickPressed: ended = true; break;
            case kPadA:
                // FIX(corvanta-a-respawns-only-at-game-over): guards against A in a wait of the
                // closing sequence starting a play whose music loops over the attract tune.
                if (on_a == OnA::respawns_player && player().state < 0) {
                    SoundCues sounds;
                    respawn_all(sounds);
                    sounds.play_all();
                }
                ended = true;
                break;
            case kPadL:
            case kPadR:
                if (chord_press(event.jbutton.button))
                    return 1;
                break;
            case kPadX: minimap_visible = toggled(minimap_visible); break;
            case kPadVolumeUp: volume_press(kVolumeStep); break;
            case kPadVolumeDown: volume_press(-kVolumeStep); break;
            default: break;  // directions
            }
            break;
        case SDL_JOYBUTTONUP: chord_release(event.jbutton.button); break;
        default: break;
        }
    }
    pause_and_drain(kAfterWait);
    return 0;
}
