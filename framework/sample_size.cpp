#include "framework/sample_size.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr uint16_t kPcmFormat = 1;
// The bytes of a format chunk the loader reads: format, channels, rate, byte rate, block size,
// bits per sample.
constexpr uint32_t kFormatChunkSize = 16;
constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;

uint16_t le16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool is_id(const unsigned char* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

// The format chunk's fields that the mixer's conversion depends on.
struct WavFormat {
    uint16_t format = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

bool refuse(const char* cause) {
    SDL_SetError("%s", cause);
    return false;
}

bool read_at(SDL_RWops* file, uint64_t position, unsigned char* into, size_t size) {
    return SDL_RWseek(file, static_cast<int>(position), RW_SEEK_SET) >= 0 &&
           SDL_RWread(file, into, 1, static_cast<int>(size)) == static_cast<int>(size);
}

// Walks the chunks as SDL's loader does (only "fact" and "LIST" before the format chunk, then
// any up to the first "data"), each within the file, since the loader allocates a chunk's
// length before it reads it.
bool read_format(SDL_RWops* file, uint64_t size, WavFormat& format) {
    unsigned char head[kRiffHeaderSize];
    if (!read_at(file, 0, head, sizeof head) || !is_id(head, "RIFF") || !is_id(head + 8, "WAVE"))
        return refuse("not a RIFF WAVE file");
    uint64_t position = kRiffHeaderSize;
    bool have_format = false;
    for (int chunk = 0; chunk <= kSampleChunksBeforeData; ++chunk) {
        unsigned char header[kChunkHeaderSize];
        if (position + kChunkHeaderSize > size || !read_at(file, position, header, sizeof header))
            return refuse(have_format ? "no data chunk" : "no format chunk");
        const uint64_t body = position + kChunkHeaderSize;
        const uint32_t length = le32(header + 4);
        if (body + length > size)
            return refuse("a chunk runs past the end of the file");
        if (have_format && is_id(header, "data"))
            return true;
        if (!have_format && is_id(header, "fmt ")) {
            unsigned char fields[kFormatChunkSize];
            if (length < kFormatChunkSize || !read_at(file, body, fields, sizeof fields))
                return refuse("a format chunk too short");
            format.format = le16(fields);
            format.channels = le16(fields + 2);
            format.rate = le32(fields + 4);
            format.bits = le16(fields + 14);
            have_format = true;
        } else if (!have_format && !is_id(header, "fact") && !is_id(header, "LIST")) {
            return refuse("no format chunk before its other chunks");
        }
        position = body + length;
    }
    return refuse("too many chunks before its data");
}

bool takes_format(const WavFormat& format) {
    // SDL 1.2's error formats no unsigned or long numbers: the cause is formatted here.
    char cause[80];
    if (format.format != kPcmFormat) {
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
        return true;
    }
    return refuse(cause);
}

}  // namespace

SampleSize wav_sample_size(SDL_RWops* file) {
    SampleSize result;
    const int end = SDL_RWseek(file, 0, RW_SEEK_END);
    WavFormat format;
    if (end < 0) {
        refuse("cannot seek in it");
    } else if (read_format(file, static_cast<uint64_t>(end), format) && takes_format(format)) {
        int mixer_rate = 0, mixer_channels = 0;
        Uint16 mixer_format = 0;
        SDL_AudioCVT conversion;
        if (Mix_QuerySpec(&mixer_rate, &mixer_format, &mixer_channels) == 0) {
            refuse("the mixer is not open");
        } else if (SDL_BuildAudioCVT(&conversion, format.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                                     static_cast<Uint8>(format.channels),
                                     static_cast<int>(format.rate), mixer_format,
                                     static_cast<Uint8>(mixer_channels), mixer_rate) < 0) {
            refuse("the mixer cannot convert it");
        } else {
            // The loader holds the data in a buffer of its length times the multiplier (1 when
            // nothing is converted); the data is never longer than the file.
            const uint64_t multiplier = conversion.len_mult > 1 ? conversion.len_mult : 1;
            result.sized = true;
            result.held = static_cast<uint64_t>(end) * multiplier + sizeof(Mix_Chunk);
        }
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return result;
}
