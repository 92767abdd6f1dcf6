#include "wav.h"

namespace {

void put_le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string mono_pcm_wav(int bits, uint32_t rate, const std::vector<uint16_t>& samples) {
    const uint32_t sample_bytes = static_cast<uint32_t>(bits / 8);
    const uint32_t data_bytes = sample_bytes * static_cast<uint32_t>(samples.size());
    std::string wav = "RIFF";
    put_le(wav, 36 + data_bytes, 4);
    wav += "WAVEfmt ";
    put_le(wav, 16, 4);                   // the format chunk's size
    put_le(wav, 1, 2);                    // PCM
    put_le(wav, 1, 2);                    // one channel
    put_le(wav, rate, 4);                 // frames a second
    put_le(wav, rate * sample_bytes, 4);  // bytes a second
    put_le(wav, sample_bytes, 2);         // bytes a frame
    put_le(wav, static_cast<uint32_t>(bits), 2);
    wav += "data";
    put_le(wav, data_bytes, 4);
    for (uint16_t sample : samples)
        put_le(wav, sample, static_cast<int>(sample_bytes));
    return wav;
}
