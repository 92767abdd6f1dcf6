// What the open mixer's conversion makes of a sample, from its checked format: the mixer
// converts a loaded sample to its own format in a buffer of the data's length times the
// conversion's multiplier, and the two SDL libraries give different multipliers (the
// compatibility library's are some ten times the classic one's), so it is asked of the library
// that runs.
#pragma once

#include <cstdint>

#include "platform/wav_header.h"

struct SampleConversion {
    bool known = false;     // false: the mixer is not open or cannot convert it (SDL's error)
    bool converts = false;  // whether the mixer converts it at all (its format is not the mixer's)
    uint64_t multiplier = 1;  // the conversion's buffer over the data, at least 1
};

SampleConversion mixer_conversion(const WavHeader& sample);

// What a sample's load asks for at its peak (the gate's copy, the loader's buffer and the mixer's
// converted sound, which the mixer makes before it frees the loader's) and what the sample holds
// once loaded, its record included.
struct SampleCost {
    uint64_t load;
    uint64_t held;
};

SampleCost sample_cost(const WavHeader& sample, const SampleConversion& conversion);
