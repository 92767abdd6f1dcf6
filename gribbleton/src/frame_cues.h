// What one frame's world update asks to be heard and seen: the samples to start and the screen to
// paint, in the order they came up. The update only records them; the frame loop performs them
// before the frame's flip, so the simulation runs, and is tested, without a mixer or a screen.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

struct FrameCue {
    enum class Kind { sound, paint };
    Kind kind;
    int16_t value;  // the sample slot, or the colour that the whole screen takes

    bool operator==(const FrameCue& other) const {
        return kind == other.kind && value == other.value;
    }
};

class FrameCues {
public:
    // Slot `slot` of the sample bank, started once.
    void sound(int16_t slot) { cues_.push_back(FrameCue{FrameCue::Kind::sound, slot}); }
    // The whole screen filled with `colour` and updated on the display.
    void paint(int16_t colour) { cues_.push_back(FrameCue{FrameCue::Kind::paint, colour}); }

    const std::vector<FrameCue>& list() const { return cues_; }

    // Starts the sounds and paints `screen`, in the order recorded, and forgets them.
    void perform(SDL_Surface* screen);

private:
    std::vector<FrameCue> cues_;
};
