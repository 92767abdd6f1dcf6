/*
 * Only a start cue passes its loops value on; clearing last keeps a second call from repeating
 * cues.
 */
#include "sound_cues.h"

#include "sound_bank.h"

void SoundCues::play_all() {
    for (const SoundCue& cue : cues_) {
        switch (cue.action) {
        case SoundAction::start: sound_start(cue.slot, cue.loops); break;
        case SoundAction::loop: sound_loop(cue.slot); break;
        case SoundAction::halt: sound_halt(cue.slot); break;
        }
    }
    cues_.clear();
}
