/*
 * Queues sound requests as small records in call order. The play and halt methods all go through
 * add, the one place that guards the capacity, and the counting methods scan what was kept, so a
 * dropped cue is not counted.
 */
#include "audio_cues.h"

void AudioCues::add(const AudioCue& cue) {
    // FIX(zorikblast-cue-cap): a step's cues beyond the capacity are dropped, not written past it.
    if (count_ == kCapacity) {
        // clear() leaves this number alone, so it adds up over many steps.
        ++dropped_;
        return;
    }
    cues_[count_++] = cue;
}

void AudioCues::play(Sample sample) {
    add(AudioCue{AudioCue::Kind::sample, static_cast<uint8_t>(sample), 0});
}

void AudioCues::play_music(Music music, int loops) {
    // The loop count is narrowed to 8 bits: -1 to 127 come through intact.
    add(AudioCue{AudioCue::Kind::music, static_cast<uint8_t>(music), static_cast<int8_t>(loops)});
}

void AudioCues::halt_music() {
    add(AudioCue{AudioCue::Kind::halt_music, 0, 0});
}

int AudioCues::count(Sample sample) const {
    int n = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        // The kind must match too, since ids overlap: Sample::move and Music::menu are both 0.
        if (cues_[i].kind == AudioCue::Kind::sample && cues_[i].id == static_cast<uint8_t>(sample))
            ++n;
    }
    return n;
}

int AudioCues::count(Music music) const {
    int n = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (cues_[i].kind == AudioCue::Kind::music && cues_[i].id == static_cast<uint8_t>(music))
            ++n;
    }
    return n;
}

int AudioCues::halts() const {
    int n = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (cues_[i].kind == AudioCue::Kind::halt_music)
            ++n;
    }
    return n;
}
