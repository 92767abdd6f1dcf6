/*
 * Builds a zeroed SDL event that reads as a button change on joystick 0, and queues it.
 */
#include "platform/pad_button_event.h"

SDL_Event pad_button_event(int button, bool pressed) {
    SDL_Event event{};
    event.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.which = 0;
    // The field holds 8 bits, so larger numbers would wrap.
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

int push_pad_button_event(int button, bool pressed) {
    SDL_Event event = pad_button_event(button, pressed);
    return SDL_PushEvent(&event);
}
