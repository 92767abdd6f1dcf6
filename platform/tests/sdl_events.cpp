/*
 * Passes made-up events through SDL's event filter into its queue and reads the queue back as
 * words. key and close_window each fill one event and hand it to deliver, while drain_queue
 * empties that same process-wide queue. Events a test leaves undrained therefore turn up in its
 * next drain.
 */
#include "sdl_events.h"

#include <gtest/gtest.h>

void deliver(SDL_Event event) {
    SDL_EventFilter filter = SDL_GetEventFilter();
    // The filter gets the address of this function's own copy, so a change it makes to the event
    // is what gets queued.
    if (filter == nullptr || filter(&event) != 0)
        SDL_PushEvent(&event);
}

void key(SDLKey sym, bool pressed) {
    SDL_Event event{};
    event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    deliver(event);
}

void close_window() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    deliver(event);
}

std::vector<std::string> drain_queue() {
    std::vector<std::string> result;
    SDL_Event event;
    // SDL_GETEVENT removes each event as it is read, and SDL_PeepEvents does not pump, so the loop
    // ends once the queued events are gone.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) > 0) {
        switch (event.type) {
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            EXPECT_EQ(0, event.jbutton.which);
            EXPECT_EQ(event.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED,
                      event.jbutton.state);
            result.push_back((event.type == SDL_JOYBUTTONDOWN ? "down " : "up ") +
                             std::to_string(event.jbutton.button));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            result.push_back((event.type == SDL_KEYDOWN ? "key " : "keyup ") +
                             std::string(SDL_GetKeyName(event.key.keysym.sym)));
            break;
        case SDL_QUIT: result.push_back("quit"); break;
        default: result.push_back("type " + std::to_string(event.type)); break;
        }
    }
    return result;
}

bool on_compat_library() {
    const SDL_version* version = SDL_Linked_Version();
    // Patch 15 of the classic library falls below 50, so it gives false.
    return version->major == 1 && version->minor == 2 && version->patch >= 50;
}
