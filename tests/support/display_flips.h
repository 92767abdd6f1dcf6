// Counting the flips that reach the display stand-in (platform/display.h) in unit tests: the
// frames of a game's loop (display_flip, display_show) and its still screens (display_show_still)
// apart, each with the surface it showed. Nothing is shown while a count runs.
#pragma once

#include <SDL.h>

#include "platform/display.h"

class DisplayFlipCount {
public:
    DisplayFlipCount() {
        state() = State{};
        display_set_flip_hook(take_frame);
        display_set_still_hook(take_still);
    }
    ~DisplayFlipCount() {
        display_set_flip_hook(nullptr);
        display_set_still_hook(nullptr);
    }
    DisplayFlipCount(const DisplayFlipCount&) = delete;
    DisplayFlipCount& operator=(const DisplayFlipCount&) = delete;

    int frames() const { return state().frames; }
    int stills() const { return state().stills; }
    SDL_Surface* last_surface() const { return state().last; }

private:
    struct State {
        int frames = 0;
        int stills = 0;
        SDL_Surface* last = nullptr;
    };
    static State& state() {
        static State counts;
        return counts;
    }
    static int take_frame(SDL_Surface* surface) {
        ++state().frames;
        state().last = surface;
        return 0;
    }
    static int take_still(SDL_Surface* surface) {
        ++state().stills;
        state().last = surface;
        return 0;
    }
};
