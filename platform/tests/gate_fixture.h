// What the load gate's tests share: a folder of their own as the working directory, SDL's video
// (and, for samples, a mixer) on the dummy drivers, and the gate left holding nothing at the end
// of each test, so that one test's totals never reach the next's.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/temp_dir.h"

// A mixer's format: rate, sample format and channels.
struct MixerSpec {
    int rate;
    Uint16 format;
    int channels;
};

// The framework's bank (gribbleton, corvanta's own in 16 bits), pondtrail's and quindo's, and
// zorikblast's.
constexpr MixerSpec kBankMixer = {22050, AUDIO_U8, 2};
constexpr MixerSpec kSixteenBitMixer = {22050, AUDIO_S16LSB, 2};
constexpr MixerSpec kZorikblastMixer = {44100, AUDIO_S16LSB, 2};

class GateTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the mixer in `spec` (closed again at the test's end).
    void open_mixer(const MixerSpec& spec);

    TempDir dir_{TempDir::Mode::enter};

private:
    bool mixer_open_ = false;
};

// The heap a load may take besides what it loads: SDL's stream on the file (its stdio buffer),
// the library's records for a surface or a sample, and the cause's text.
constexpr size_t kLoadRecordsBound = 64 * 1024;

// Holds `peak` to `bound` where the build counts allocations (the sanitizer build); the normal
// build counts none, and there a test checks only what the load gave.
void expect_peak_within(size_t peak, uint64_t bound, const std::string& what);
