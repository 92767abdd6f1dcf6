// What the world logic would play, recorded in order so that the frame loop plays it: the logic
// itself never touches the mixer.
#pragma once

#include <cstdint>
#include <vector>

enum class SoundAction { start, loop, halt };

struct SoundCue {
    SoundAction action;
    int16_t slot;
    int16_t loops;  // for start: further repetitions
    bool operator==(const SoundCue& other) const {
        return action == other.action && slot == other.slot && loops == other.loops;
    }
};

class SoundCues {
public:
    void start(int16_t slot, int16_t loops) { cues_.push_back({SoundAction::start, slot, loops}); }
    void loop(int16_t slot) { cues_.push_back({SoundAction::loop, slot, -1}); }
    void halt(int16_t slot) { cues_.push_back({SoundAction::halt, slot, 0}); }

    const std::vector<SoundCue>& cues() const { return cues_; }
    bool empty() const { return cues_.empty(); }
    void clear() { cues_.clear(); }

    // Plays the recorded cues through the sample bank, in order, and forgets them.
    void play_all();

private:
    std::vector<SoundCue> cues_;
};
