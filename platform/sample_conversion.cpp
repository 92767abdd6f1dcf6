/*
 * Queries the open mixer's output format, has SDL plan the conversion from the sample's own
 * format, and turns that plan into byte counts. mixer_conversion comes first and its result feeds
 * sample_cost. sample_cost does not look at known, so a failed query would be costed as a sample
 * needing no conversion.
 */
#include "platform/sample_conversion.h"

#include <SDL.h>
#include <SDL_mixer.h>

SampleConversion mixer_conversion(const WavHeader& sample) {
    SampleConversion conversion;
    int mixer_rate = 0, mixer_channels = 0;
    Uint16 mixer_format = 0;
    if (Mix_QuerySpec(&mixer_rate, &mixer_format, &mixer_channels) == 0) {
        SDL_SetError("%s", "the mixer is not open");
        return conversion;
    }
    // The loaders give 8-bit samples unsigned and 16-bit ones signed, little-endian.
    const Uint16 format = sample.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(sample.channels),
                          static_cast<int>(sample.rate), mixer_format,
                          static_cast<Uint8>(mixer_channels), mixer_rate) < 0) {
        SDL_SetError("%s", "the mixer cannot convert it");
        return conversion;
    }
    conversion.known = true;
    // As the mixer decides whether to convert a loaded sample.
    conversion.converts = format != mixer_format || sample.channels != mixer_channels ||
                          static_cast<int>(sample.rate) != mixer_rate;
    conversion.multiplier = cvt.len_mult > 1 ? static_cast<uint64_t>(cvt.len_mult) : 1;
    return conversion;
}

SampleCost sample_cost(const WavHeader& sample, const SampleConversion& conversion) {
    // With 1000 data bytes and a multiplier of 8, converted is 8000: load is copy_size() + 9000,
    // held 8000 plus the Mix_Chunk. Unconverted, they are copy_size() + 1000 and 1000 plus the
    // Mix_Chunk.
    const uint64_t converted = conversion.converts ? sample.data_length * conversion.multiplier : 0;
    return {sample.copy_size() + sample.data_length + converted,
            (conversion.converts ? converted : sample.data_length) + sizeof(Mix_Chunk)};
}
