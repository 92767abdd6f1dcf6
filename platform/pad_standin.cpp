#include "platform/pad_standin.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/pad_keymap.h"

namespace {

// The stand-in's state lives for the whole run, as the joystick it replaces would.
struct PadStandin {
    bool started = false;
    bool active = false;                 // the keyboard stands in for the pad
    SDL_Joystick* joystick = nullptr;    // joystick 0 when one is attached
    SDL_EventFilter previous = nullptr;  // the game's own filter, if it had one
    PadKeyTranslator translator;
    std::vector<SDLKey> game_keys;  // keys the game reads itself
};

PadStandin standin;

bool passes_previous_filter(const SDL_Event* event) {
    return standin.previous == nullptr || standin.previous(event) != 0;
}

// Queues a button event the way SDL queues one of a real joystick: only when the game has not
// switched that event type off, and only if the game's own filter lets it through.
void queue_button_event(const PadButtonEvent& button) {
    SDL_Event event{};
    event.type = button.pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.which = 0;
    event.jbutton.button = button.button;
    event.jbutton.state = button.pressed ? SDL_PRESSED : SDL_RELEASED;
    if (SDL_EventState(event.type, SDL_QUERY) != SDL_ENABLE)
        return;
    if (!passes_previous_filter(&event))
        return;
    SDL_PushEvent(&event);
}

// SDL 1.2 calls the filter while it pumps events, before it queues the event and without
// holding the queue's lock, so the button events pushed here land in the queue in the order
// of the key events they come from. Returning 0 drops the key event itself.
bool is_game_key(SDLKey key) {
    return std::find(standin.game_keys.begin(), standin.game_keys.end(), key) !=
           standin.game_keys.end();
}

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
    return passes_previous_filter(event) ? 1 : 0;
}

}  // namespace

void pad_standin_start(std::initializer_list<SDLKey> game_keys) {
    if (standin.started)
        return;
    standin.started = true;
    standin.game_keys.assign(game_keys.begin(), game_keys.end());
    if (SDL_NumJoysticks() > 0) {
        // Opening an open joystick again hands back the same one.
        standin.joystick = SDL_JoystickOpen(0);
        return;
    }
    standin.active = true;
    standin.translator.reset();
    standin.previous = SDL_GetEventFilter();
    SDL_SetEventFilter(pad_standin_filter);
}

void pad_standin_stop() {
    if (!standin.started)
        return;
    if (standin.active)
        SDL_SetEventFilter(standin.previous);
    if (standin.joystick != nullptr && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
        SDL_JoystickClose(standin.joystick);
    }
    standin = PadStandin();
}

bool pad_standin_active() {
    return standin.active;
}

void pad_update() {
    if (standin.active) {
        SDL_PumpEvents();
    } else {
        SDL_JoystickUpdate();
    }
}

int pad_button_held(int button) {
    if (button < 0 || button >= kPadButtonCount)
        return 0;
    if (standin.active)
        return standin.translator.button_held(button) ? 1 : 0;
    if (standin.joystick == nullptr)
        return 0;
    return SDL_JoystickGetButton(standin.joystick, button) != 0 ? 1 : 0;
}
