// Why the load gate (load_gate.h) gave nothing for a file, shared by its header readers, which
// refuse a header before anything is loaded, and by the gate itself.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

// Why a load gave nothing. The cause says it in words.
enum class GateRefusal {
    none,            // it loaded (or its header was taken)
    not_loadable,    // no file to open, or not one a loader may be given (loadable_file)
    unreadable,      // it opened, but its header or data could not be read
    not_taken,       // no picture or sample the gate takes: its format or header is not one
    too_large,       // past its own bound (a side, kPictureMaxSize, kSampleLoadMaxSize)
    over_total,      // it would take the game's pictures or samples past their total
    over_room,       // it would not fit the room its caller gave (a sample bank's own limit)
    library_failed,  // the library did not load the checked copy (SDL's error as it says it)
};

// A refusal and its cause ("a picture of 30000x30000 pixels, more than 4096 a side"); none and
// an empty cause when nothing was refused.
struct GateOutcome {
    GateRefusal refusal = GateRefusal::none;
    std::string cause;

    bool taken() const { return refusal == GateRefusal::none; }
};

inline GateOutcome gate_refused(GateRefusal refusal, std::string cause) {
    return GateOutcome{refusal, std::move(cause)};
}

// A cause made from `format` and its values: SDL 1.2's own error formatter takes few formats, so
// the gate makes its causes whole and sets them as they are.
template <typename... Values>
std::string cause_of(const char* format, Values... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
