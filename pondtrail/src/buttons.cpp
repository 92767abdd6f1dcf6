#include "buttons.h"

#include <SDL.h>

uint8_t button_held[kButtonCount] = {};
uint8_t any_button = 0;

void poll_buttons() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_JOYBUTTONDOWN) {
            if (event.jbutton.button < kButtonCount)
                button_held[event.jbutton.button] = 1;
            any_button = 1;
        } else if (event.type == SDL_JOYBUTTONUP) {
            if (event.jbutton.button < kButtonCount)
                button_held[event.jbutton.button] = 0;
            any_button = 0;
        }
        // Every other event, SDL's quit event included, is dropped.
    }
}
