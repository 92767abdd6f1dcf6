// A WAV sample's header read from the file's bytes before the mixer sees them: its format and
// where its data lies, or why it is not taken. No SDL here: the reader runs on bytes alone (the
// tests' tables and the fuzz target). What the mixer's conversion makes of it is the gate's
// (sample_conversion.h).
#pragma once

#include <cstdint>

#include "platform/byte_source.h"
#include "platform/gate_refusal.h"

// The sample rates a sample may have: the mixer's converter makes at most a few steps of them to
// its own rate and back, which keeps its multiplier small and its list of steps within the room
// SDL 1.2 gives it (a rate of 100 to 150 Hz overran it).
constexpr int32_t kSampleRateMin = 4000;
constexpr int32_t kSampleRateMax = 192000;
// The format code of PCM data, the only one taken.
constexpr uint16_t kWavPcmFormat = 1;
// More chunks than this before the data is no sample file a tool writes.
constexpr int kSampleChunksBeforeData = 64;

struct WavHeader {
    // PCM, always: the only format the reader takes.
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
    // The data chunk's whole frames: a frame cut at the chunk's end is left out, as SDL 2's
    // loader leaves it out.
    uint64_t data_offset = 0;
    uint64_t data_length = 0;

    uint16_t frame_size() const { return static_cast<uint16_t>(channels * (bits / 8)); }
    // The bytes of the gate's in-memory copy (gate_copy.h).
    uint64_t copy_size() const;
};

struct WavReading {
    GateOutcome outcome;  // not taken or unreadable, with the cause
    WavHeader header;
};

// A RIFF WAVE file of 8- or 16-bit PCM data in 1, 2, 4 or 6 channels at kSampleRateMin to
// kSampleRateMax Hz, its chunks walked the RIFF way (a pad byte after an odd-length chunk): only
// "fact" and "LIST" before the format chunk, then any up to the first "data" chunk, at most
// kSampleChunksBeforeData of them, each within the file, and at least one whole frame of data.
// Anything else is not taken, and the cause says why ("not a PCM WAV file (format 2)").
WavReading read_wav_header(const ByteSource& file);
