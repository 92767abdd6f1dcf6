#include "platform/wav_header.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/little_endian.h"

namespace {

constexpr uint64_t kRiffHeaderSize = 12;
constexpr uint64_t kChunkHeaderSize = 8;
// The bytes of a format chunk the loaders read: format, channels, rate, byte rate, block size,
// bits per sample.
constexpr uint32_t kFormatChunkSize = 16;
// The canonical file the gate's copy is: the RIFF header, a 16-byte format chunk, the data
// chunk's header.
constexpr uint64_t kCanonicalHeadSize =
    kRiffHeaderSize + kChunkHeaderSize + kFormatChunkSize + kChunkHeaderSize;

bool is_id(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

WavReading refused(GateRefusal refusal, const std::string& cause) {
    WavReading reading;
    reading.outcome = gate_refused(refusal, cause);
    return reading;
}

WavReading not_taken(const std::string& cause) {
    return refused(GateRefusal::not_taken, cause);
}

// The format chunk's fields that the copy and the mixer's conversion depend on.
struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

// "" when the format is one the gate takes, else why not.
std::string format_fault(const WavFormat& format) {
    char cause[80];
    // FIX(gate-adpcm-refused): MS and IMA ADPCM data (formats 2 and 17), which the classic
    // loader played, are refused: what they decode to cannot be sized safely from the header.
    if (format.format != kWavPcmFormat) {
        std::snprintf(cause, sizeof cause, "not a PCM WAV file (format %u)",
                      static_cast<unsigned>(format.format));
    } else if (format.bits != 8 && format.bits != 16) {
        std::snprintf(cause, sizeof cause, "not 8- or 16-bit samples (%u bits)",
                      static_cast<unsigned>(format.bits));
    } else if (format.channels != 1 && format.channels != 2 && format.channels != 4 &&
               format.channels != 6) {
        std::snprintf(cause, sizeof cause, "%u channels, not 1, 2, 4 or 6",
                      static_cast<unsigned>(format.channels));
    } else if (format.rate < static_cast<uint32_t>(kSampleRateMin) ||
               format.rate > static_cast<uint32_t>(kSampleRateMax)) {
        std::snprintf(cause, sizeof cause, "a rate of %lu Hz, outside %ld to %ld",
                      static_cast<unsigned long>(format.rate), static_cast<long>(kSampleRateMin),
                      static_cast<long>(kSampleRateMax));
    } else {
        return "";
    }
    return cause;
}

}  // namespace

uint64_t WavHeader::copy_size() const {
    return kCanonicalHeadSize + data_length;
}

WavReading read_wav_header(const ByteSource& file) {
    uint8_t head[kRiffHeaderSize];
    if (!file.holds(0, sizeof head))
        return not_taken("not a RIFF WAVE file");
    if (!file.read(0, head, sizeof head))
        return refused(GateRefusal::unreadable, "its header cannot be read");
    if (!is_id(head, "RIFF") || !is_id(head + 8, "WAVE"))
        return not_taken("not a RIFF WAVE file");

    WavFormat format;
    bool have_format = false;
    uint64_t position = kRiffHeaderSize;
    for (int chunk = 0; chunk <= kSampleChunksBeforeData; ++chunk) {
        uint8_t header[kChunkHeaderSize];
        if (!file.read(position, header, sizeof header))
            return not_taken(have_format ? "no data chunk" : "no format chunk");
        const uint64_t body = position + kChunkHeaderSize;
        const uint32_t length = read_u32_le(header + 4);
        if (!file.holds(body, length))
            return not_taken("a chunk runs past the end of the file");
        if (have_format && is_id(header, "data")) {
            WavReading reading;
            WavHeader& wav = reading.header;
            wav.channels = format.channels;
            wav.rate = format.rate;
            wav.bits = format.bits;
            wav.data_offset = body;
            wav.data_length = length - length % wav.frame_size();
            if (wav.data_length == 0)
                return not_taken("no whole frame in its data chunk");
            return reading;
        }
        if (!have_format && is_id(header, "fmt ")) {
            uint8_t fields[kFormatChunkSize];
            if (length < kFormatChunkSize || !file.read(body, fields, sizeof fields))
                return not_taken("a format chunk too short");
            format.format = read_u16_le(fields);
            format.channels = read_u16_le(fields + 2);
            format.rate = read_u32_le(fields + 4);
            format.bits = read_u16_le(fields + 14);
            const std::string fault = format_fault(format);
            if (!fault.empty())
                return not_taken(fault);
            have_format = true;
        } else if (!have_format && !is_id(header, "fact") && !is_id(header, "LIST")) {
            return not_taken("no format chunk before its other chunks");
        }
        // FIX(gate-wav-pad-byte): an odd-length chunk is followed by a pad byte, as RIFF has it
        // and SDL 2's loader reads it; the classic loader did not skip it, so one such chunk
        // before the format showed the two libraries two formats.
        position = body + length + (length & 1u);
    }
    return not_taken("too many chunks before its data");
}
