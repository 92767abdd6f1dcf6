/*
 * Replays the recorded cues in order, then empties the list, so that no cue is performed twice.
 */
#include "frame_cues.h"

#include "framework/pictures.h"
#include "framework/sound_table.h"

void FrameCues::perform(SDL_Surface* screen) {
    for (const FrameCue& cue : cues_) {
        switch (cue.kind) {
        case FrameCue::Kind::sound: sound_play(cue.value, 0); break;
        case FrameCue::Kind::paint: paint_screen(screen, cue.value); break;
        }
    }
    cues_.clear();
}
