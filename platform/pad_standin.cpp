#include "platform/pad_standin.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/event_chain.h"
#include "platform/pad_button_event.h"
#include "platform/pad_keymap.h"

namespace {

// The stand-in's state lives for the whole run, as the joystick it stands beside would.
struct PadStandin {
    bool started = false;
    SDL_Joystick* joystick = nullptr;  // joystick 0 when one is attached
    PadKeyTranslator translator;
    std::vector<SDLKey> game_keys;  // keys the game reads itself
};

PadStandin standin;

int pad_standin_filter(const SDL_Event* event);

// Queues a button event the way SDL queues one of a real joystick: only when the game has not
// switched that event type off, and only if the filters after the stand-in let it through.
void queue_button_event(const PadButtonEvent& button) {
    SDL_Event event = pad_button_event(button.button, button.pressed);
    if (SDL_EventState(event.type, SDL_QUERY) != SDL_ENABLE)
        return;
    if (!event_chain_passes_after(pad_standin_filter, &event))
        return;
    SDL_PushEvent(&event);
}

bool is_game_key(SDLKey key) {
    return std::find(standin.game_keys.begin(), standin.game_keys.end(), key) !=
           standin.game_keys.end();
}

// SDL 1.2 calls the filter while it pumps events, before it queues the event and without
// holding the queue's lock, so the button events pushed here land in the queue in the order
// of the key events they come from. Returning 0 drops the key event itself.
int pad_standin_filter(const SDL_Event* event) {
    if ((event->type == SDL_KEYDOWN || event->type == SDL_KEYUP) &&
        !is_game_key(event->key.keysym.sym)) {
        PadButtonEvents buttons;
        if (standin.translator.key_event(event->key.keysym.sym, event->type == SDL_KEYDOWN,
                                         buttons)) {
            for (const PadButtonEvent& button : buttons)
                queue_button_event(button);
            return 0;
        }
    }
    return 1;
}

}  // namespace

void pad_standin_start(std::initializer_list<SDLKey> game_keys) {
    if (standin.started)
        return;
    standin.started = true;
    standin.game_keys.assign(game_keys.begin(), game_keys.end());
    standin.translator.reset();
    // Opening an open joystick again hands back the same one.
    if (SDL_NumJoysticks() > 0)
        standin.joystick = SDL_JoystickOpen(0);
    event_chain_join(pad_standin_filter);
}

void pad_standin_stop() {
    if (!standin.started)
        return;
    event_chain_leave(pad_standin_filter);
    if (standin.joystick != nullptr && SDL_WasInit(SDL_INIT_JOYSTICK) != 0)
        SDL_JoystickClose(standin.joystick);
    standin = PadStandin();
}

bool pad_standin_active() {
    return standin.started;
}

void pad_update() {
    SDL_PumpEvents();
    // SDL's pump updates the joystick only while its events are switched on.
    if (standin.joystick != nullptr)
        SDL_JoystickUpdate();
}

int pad_button_held(int button) {
    if (button < 0 || button >= kPadButtonCount)
        return 0;
    if (standin.translator.button_held(button))
        return 1;
    // FIX(pad-held-missing-button): guards against an SDL error text left behind for the game by
    // asking a joystick for a button it lacks (a game prints SDL's last error in its messages).
    if (standin.joystick == nullptr || button >= SDL_JoystickNumButtons(standin.joystick))
        return 0;
    return SDL_JoystickGetButton(standin.joystick, button) != 0 ? 1 : 0;
}
