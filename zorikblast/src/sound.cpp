/*
 * Turns the queued cues into SDL_mixer calls in the order they were queued, so a halt followed by
 * music leaves the music playing.
 */
#include "sound.h"

#include <SDL_mixer.h>

#include "assets.h"

namespace {
constexpr int kFirstFreeChannel = -1;
}  // namespace

void play_cues(AudioCues& cues) {
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const AudioCue& cue = cues[i];
        switch (cue.kind) {
        case AudioCue::Kind::sample: {
            Mix_Chunk* sample = assets.samples[cue.id];
            // A sample that is not loaded is skipped silently.
            if (sample != nullptr)
                Mix_PlayChannel(kFirstFreeChannel, sample, 0);
            break;
        }
        case AudioCue::Kind::music: {
            Mix_Music* music = assets.music[cue.id];
            if (music != nullptr)
                Mix_PlayMusic(music, cue.loops);
            break;
        }
        case AudioCue::Kind::halt_music: Mix_HaltMusic(); break;
        }
    }
    // Without this, the next call would play the same cues again.
    cues.clear();
}
