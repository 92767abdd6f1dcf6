// Sound buffers and the sound file encoders: PCM WAV and Ogg Vorbis.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct AudioFormat {
    int rate = 22050;
    int bits = 16;  // 8: unsigned bytes centred at 128; 16: signed little-endian
    int channels = 1;
};

// Interleaved samples in -1..1 (values beyond are clipped when encoded).
struct Sound {
    AudioFormat format;
    std::vector<double> samples;
    double quality = 0.4;  // Ogg Vorbis quality, -0.1..1
    size_t frames() const { return samples.size() / size_t(format.channels); }
};

// Parses a `format RATE [u8|s16] [mono|stereo]` line's words. Throws ValueError.
AudioFormat parse_audio_format(const std::vector<std::string>& words);

// A PCM WAV file of the sound in its own format.
std::vector<uint8_t> encode_wav(const Sound& sound);

// An Ogg Vorbis file (VBR at sound.quality) with a fixed stream serial number, so the same
// sound always gives the same bytes.
std::vector<uint8_t> encode_ogg(const Sound& sound);

// Reads a PCM WAV (8 or 16 bits, any channels) into a sound. Throws ValueError.
Sound decode_wav(const std::vector<uint8_t>& bytes);

// Converts to `format`: channels are mixed down or duplicated, the rate is changed with
// windowed-sinc interpolation.
Sound convert(const Sound& sound, const AudioFormat& format);

// A gentle limiter: unchanged below 0.8, then bending smoothly towards 1.
double soft_clip(double x);

}  // namespace assetc
