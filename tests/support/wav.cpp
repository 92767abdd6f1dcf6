#include "wav.h"

namespace {

constexpr uint16_t kPcmFormat = 1;

}  // namespace

std::string le_bytes(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return out;
}

std::string riff_chunk(const std::string& id, const std::string& body) {
    return id + le_bytes(static_cast<uint32_t>(body.size()), 4) + body;
}

std::string wav_format_chunk(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint32_t block = channels * ((bits + 7u) / 8u);
    return riff_chunk("fmt ", le_bytes(format, 2) + le_bytes(channels, 2) + le_bytes(rate, 4) +
                                  le_bytes(rate * block, 4) + le_bytes(block, 2) +
                                  le_bytes(bits, 2));
}

std::string riff_wave(const std::string& chunks) {
    return "RIFF" + le_bytes(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string pcm_wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t data_bytes) {
    const char silence = bits == 8 ? '\x80' : '\0';
    return riff_wave(wav_format_chunk(kPcmFormat, channels, rate, bits) +
                     riff_chunk("data", std::string(data_bytes, silence)));
}

std::string mono_pcm_wav(int bits, uint32_t rate, const std::vector<uint16_t>& samples) {
    const int sample_bytes = bits / 8;
    std::string data;
    for (uint16_t sample : samples)
        data += le_bytes(sample, sample_bytes);
    return riff_wave(wav_format_chunk(kPcmFormat, 1, rate, static_cast<uint16_t>(bits)) +
                     riff_chunk("data", data));
}

std::string wav_hiding_a_rate(uint32_t shown_rate, uint32_t hidden_rate, uint32_t data_bytes) {
    // The odd LIST's pad byte is the 'L' of the second LIST as the unpadded walk reads it; the
    // padded walk reads "IST " and a length of 1 from the second LIST's length and first byte.
    const std::string first_list = riff_chunk("LIST", "abc");
    const uint32_t second_length = 0x0120;  // the padded walk's length: its second byte, 1
    std::string second_body(second_length, '\0');
    // After "IST " (8 bytes from the pad byte), 1 byte and its pad: the hidden chunks start at
    // the second LIST's body's fourth byte.
    const std::string hidden_format = wav_format_chunk(kPcmFormat, 1, hidden_rate, 8);
    second_body.replace(3, hidden_format.size(), hidden_format);
    const std::string shown = wav_format_chunk(kPcmFormat, 1, shown_rate, 8) +
                              riff_chunk("data", std::string(data_bytes, '\x80'));
    const size_t hidden_data_at = 3 + hidden_format.size();
    // The hidden data chunk holds everything after its header to the file's end.
    const uint32_t hidden_data =
        static_cast<uint32_t>(second_length - hidden_data_at - 8 + shown.size());
    second_body.replace(hidden_data_at, 8, "data" + le_bytes(hidden_data, 4));
    const std::string second_list = "LIST" + le_bytes(second_length, 4) + second_body;
    return riff_wave(first_list + second_list + shown);
}
