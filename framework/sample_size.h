// What a WAV sample will hold once the mixer has loaded it, found from the file's header before
// the load: the sample bank keeps the sum of its samples under a limit, and a load cannot be
// stopped half way, so the cost must be known first. The mixer allocates a sample's data times
// the multiplier of its conversion to the mixer's format (a low-rate mono sample grows 16-fold
// and more), so a small file can ask for far more than its size. The header is read as the load
// gate reads it (platform/wav_header.h), with its rules.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/wav_header.h"

struct SampleSize {
    bool sized = false;  // false: not a sample the bank takes; SDL's error says why
    uint64_t held = 0;   // the most bytes the loaded sample holds, its record included
};

// Reads the header of the WAV file open in `file` (left at its start again): a RIFF WAVE file of
// 8- or 16-bit PCM data in 1, 2, 4 or 6 channels at kSampleRateMin to kSampleRateMax Hz, whose
// chunks up to its data lie within the file, is sized for the open mixer's format: the file's
// size times the multiplier of the mixer's conversion, which bounds what the mixer allocates for
// its data whatever chunk it reads it from. Anything else is not sized (nothing is loaded for
// it) and SDL's error names the cause, e.g. "not a PCM WAV file (format 2)".
SampleSize wav_sample_size(SDL_RWops* file);
