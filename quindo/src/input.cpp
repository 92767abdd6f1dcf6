#include "input.h"

#include <SDL_mixer.h>

#include <cstring>

#include "platform/display.h"
#include "platform/quit_signals.h"
#include "system.h"
#include "timer.h"

uint8_t key_state[kInputFlagCount];
uint8_t mouse_state[kInputFlagCount];
SDL_Event event;
uint8_t quit_requested = 0;
uint8_t volume_level = kVolumeLevelCount;

namespace {

constexpr uint32_t kIdleWaitMs = 5;  // the wait for a button sleeps this long when nothing came

void set_flag(uint8_t* flags, int index, uint8_t value) {
    // FIX(quindo-flag-bounds): guards against a key symbol or button number beyond the array.
    if (index >= 0 && index < kInputFlagCount)
        flags[index] = value;
}

}  // namespace

bool leave_asked() {
    if (!display_close_requested() && quit_signal_received() == 0)
        return false;
    quit_requested = 1;
    return true;
}

TakenEvent take_event(InputScreen where) {
    TakenEvent taken;
    const bool polled = SDL_PollEvent(&event) != 0;
    leave_asked();  // sets quit_requested once the window is closed or a signal came, in the wait
                    // too
    if (!polled)
        return taken;
    taken.taken = true;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // KEPT(quindo-shared-key-array): keys and pad buttons share one array, so Return (13)
        // acts as B and Backspace (8) as START.
        set_flag(key_state, event.key.keysym.sym, event.type == SDL_KEYDOWN);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        set_flag(key_state, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const uint8_t down = event.type == SDL_MOUSEBUTTONDOWN;
        if (where == InputScreen::leave) {
            // KEPT(quindo-mouse-shares-up-left): on the credits and score screens mouse buttons
            // land in key_state, where the left button shares its flag with pad up-left.
            set_flag(key_state, event.button.button, down);
        } else if (where != InputScreen::name_entry) {
            set_flag(mouse_state, event.button.button, down);
        }
        break;
    }
    case SDL_QUIT:
        taken.quit = true;
        // KEPT(quindo-wait-drops-quit): a quit in the wait for a button ends the wait only (the
        // desktop window's close button, which queues it too, has set quit_requested above).
        if (where != InputScreen::wait)
            quit_requested = 1;
        break;
    case SDL_VIDEORESIZE:
        if (where == InputScreen::leave)
            set_resized_video_mode(event.resize.w, event.resize.h);
        break;
    default: break;
    }
    return taken;
}

void clear_input() {
    std::memset(key_state, 0, sizeof key_state);
    std::memset(mouse_state, 0, sizeof mouse_state);
}

bool held(int key_or_button) {
    return key_state[key_or_button] != 0;
}

bool confirm_held() {
    return held(kKeyB) || held(kPadB) || held(kPadStart) || held(kKeyStart) ||
           held(kPadStickPressed) || mouse_state[kMouseLeft] != 0;
}

bool pointer_moved() {
    // KEPT(quindo-sticky-pointer): with one event per frame the motion type stays in `event`
    // until the next event, and every frame until then puts the block back at the pointer.
    return event.type == SDL_MOUSEMOTION;
}

void apply_volume_buttons() {
    if (held(kKeyVolumeDown) || held(kPadVolumeDown))
        change_volume(0);
    if (held(kKeyVolumeUp) || held(kPadVolumeUp))
        change_volume(1);
}

void wait_button() {
    while (true) {
        const TakenEvent taken = take_event(InputScreen::wait);
        if (confirm_held()) {
            clear_input();
            return;
        }
        if (taken.quit || leave_asked())
            return;
        // FIX(quindo-busy-wait): guards against spinning a core while no event comes.
        if (!taken.taken)
            game_clock.delay(kIdleWaitMs);
    }
}

int volume_for_level(int level) {
    // KEPT(quindo-volume-top-level): level 10 is the mixer's full 128, not 13 x 9 = 117.
    if (level == kVolumeLevelCount)
        return MIX_MAX_VOLUME;
    if (level >= 1 && level < kVolumeLevelCount)
        return 13 * (level - 1);
    return 0;
}

void change_volume(int8_t direction) {
    if (direction == 0 && volume_level > 1)
        volume_level -= 1;
    if (direction == 1 && volume_level <= kVolumeLevelCount - 1)
        volume_level += 1;
    const int volume = volume_for_level(volume_level);
    Mix_VolumeMusic(volume);
    Mix_Volume(-1, volume);
    // KEPT(quindo-volume-clears-flags): a volume change clears every flag, so a held direction
    // counts again only after it is released and pressed again.
    clear_input();
}
