#include "input.h"

#include <SDL.h>

#include "framework/keypad_direction.h"
#include "game_state.h"
#include "platform/pad_buttons.h"
#include "respawn.h"
#include "screens.h"
#include "sound_bank.h"
#include "waits.h"
#include "world.h"

namespace {

// B gives a new boost only once the last one has nearly run out.
constexpr int16_t kBoostSpeed = 16;
constexpr int16_t kBoostRenewable = 3;

// The keypad direction of a stick button, or 0.
int16_t stick_direction(int button) {
    switch (button) {
    case kPadUp: return kKeypadUp;
    case kPadUpLeft: return kKeypadUpLeft;
    case kPadLeft: return kKeypadLeft;
    case kPadDownLeft: return kKeypadDownLeft;
    case kPadDown: return kKeypadDown;
    case kPadDownRight: return kKeypadDownRight;
    case kPadRight: return kKeypadRight;
    case kPadUpRight: return kKeypadUpRight;
    default: return 0;
    }
}

// A press during play; true when the player asks to quit.
bool press(int button) {
    const int16_t direction = stick_direction(button);
    if (direction != 0) {
        player().direction = direction;
        return false;
    }
    switch (button) {
    case kPadL:
        if (chord_press(button))
            return true;
        if (paused == 0)
            sound_halt(kSlotMusic);
        else
            sound_loop(kSlotMusic);  // the music starts again from its beginning
        paused = toggled(paused);
        break;
    case kPadR:
        if (chord_press(button))
            return true;
        // KEPT(corvanta-help-tune-over-music): the attract tune plays once over the music.
        sound_start(kSlotAttract, 0);
        show_help();
        break;
    case kPadA:
        if (paused != 0) {
            sound_loop(kSlotMusic);
            paused = 0;
        }
        // KEPT(corvanta-a-in-death-frame): A in the frame the fish dies starts a new play at
        // once; the ended play never reaches the top ten.
        if (player().state < 0) {
            SoundCues sounds;
            respawn_all(sounds);
            sounds.play_all();
        }
        break;
    case kPadB:
        if (boost <= kBoostRenewable)
            boost = kBoostSpeed;
        break;
    case kPadX: minimap_visible = toggled(minimap_visible); break;
    case kPadVolumeUp: volume_press(kVolumeStep); break;
    case kPadVolumeDown: volume_press(-kVolumeStep); break;
    default: break;  // START, SELECT, Y, the stick press
    }
    return false;
}

}  // namespace

int game_input() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        // KEPT(corvanta-quit-event-ends-play): SDL's quit event ends the play like L + R, so the
        // game-over screen follows rather than the end of the program. The desktop window's close
        // button, which queues it too, ends the program (run_play, leave_if_closed).
        case SDL_QUIT: return 1;
        case SDL_JOYBUTTONDOWN:
            if (press(event.jbutton.button))
                return 1;
            break;
        case SDL_JOYBUTTONUP: chord_release(event.jbutton.button); break;
        default: break;
        }
    }
    return 0;
}
