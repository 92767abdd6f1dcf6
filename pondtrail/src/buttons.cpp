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
            // KEPT(pondtrail-any-button-last-event): any release clears it, even while another
            // button is still held; the menus' latches rely on it.
            any_button = 0;
        }
        // KEPT(pondtrail-quit-event-dropped): every other event, SDL's quit event included, is
        // dropped here; the window's close button is seen by the display's watch (display.h) and
        // SIGINT and SIGTERM come as signals (quit_signals.h): each ends the game as EXIT does.
    }
}
