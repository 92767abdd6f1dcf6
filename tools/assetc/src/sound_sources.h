// Sound effect (.sfx) and music (.mus) sources, rendered to sounds by the synth.
#pragma once

#include <string>

#include "audio.h"

namespace assetc {

// Renders a .sfx file; throws SourceError naming file and line.
Sound render_sfx_file(const std::string& path);

// Renders a .mus file; throws SourceError naming file and line.
Sound render_music_file(const std::string& path);

// One note word of a track: `C#4/8`, `Bb3/4.`, `r/2` (rest), `c/8` (hit).
struct NoteWord {
    enum Kind { kPitched, kRest, kHit } kind = kPitched;
    int number = 0;    // note number for pitched notes (C4 = 60, A4 = 69)
    double beats = 0;  // length in quarter notes
};

// Throws ValueError when the word is not a note.
NoteWord parse_note_word(const std::string& word);

}  // namespace assetc
