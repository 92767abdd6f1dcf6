#include "framework/sample_size.h"

#include <SDL_mixer.h>

#include "platform/rw_byte_source.h"
#include "platform/sample_conversion.h"

SampleSize wav_sample_size(SDL_RWops* file) {
    SampleSize result;
    const int end = SDL_RWseek(file, 0, RW_SEEK_END);
    if (end < 0) {
        SDL_SetError("%s", "cannot seek in it");
    } else {
        const WavReading reading =
            read_wav_header(rw_byte_source(file, static_cast<uint64_t>(end)));
        if (!reading.outcome.taken()) {
            SDL_SetError("%s", reading.outcome.cause.c_str());
        } else {
            const SampleConversion conversion = mixer_conversion(reading.header);
            // The loader holds the data in a buffer of its length times the multiplier (1 when
            // nothing is converted); the data is never longer than the file.
            result.sized = conversion.known;
            if (conversion.known)
                result.held =
                    static_cast<uint64_t>(end) * conversion.multiplier + sizeof(Mix_Chunk);
        }
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return result;
}
