#include "bench/runner/frame_sound.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstring>
#include <vector>

namespace {

// What SDL_mixer asked SDL's audio for, and the bytes the bench still owes it.
struct Mixer {
    void (*mix)(void* userdata, Uint8* stream, int len) = nullptr;
    void* userdata = nullptr;
    int bytes_per_second = 0;
    int bytes_per_sample_frame = 0;  // all channels of one sample
    Uint8 silence = 0;
    double owed_bytes = 0;
    std::vector<Uint8> buffer;
};

Mixer mixer;

// What SDL's own thread plays from now on.
void play_silence(void*, Uint8* stream, int len) {
    std::memset(stream, mixer.silence, static_cast<std::size_t>(len));
}

}  // namespace

const char kFrameSoundFunction[] = "bench_mix_frame_sound";

extern "C" {

// SDL's SDL_OpenAudio, with the mixer's function kept for the bench and silence handed to SDL's
// thread instead.
int SDL_OpenAudio(SDL_AudioSpec* desired, SDL_AudioSpec* obtained) {
    using OpenAudio = int (*)(SDL_AudioSpec*, SDL_AudioSpec*);
    static const auto sdl_open_audio =
        reinterpret_cast<OpenAudio>(dlsym(RTLD_NEXT, "SDL_OpenAudio"));
    if (sdl_open_audio == nullptr || desired == nullptr)
        return -1;
    auto* mix = desired->callback;
    void* userdata = desired->userdata;
    desired->callback = play_silence;
    desired->userdata = nullptr;
    const int result = sdl_open_audio(desired, obtained);
    if (result != 0)
        return result;
    const SDL_AudioSpec& spec = obtained != nullptr ? *obtained : *desired;
    mixer = Mixer{};
    mixer.mix = mix;
    mixer.userdata = userdata;
    mixer.bytes_per_sample_frame = (spec.format & 0xFF) / 8 * spec.channels;
    mixer.bytes_per_second = spec.freq * mixer.bytes_per_sample_frame;
    mixer.silence = spec.silence;
    return 0;
}

// frame_sound_mix, named for callgrind (kFrameSoundFunction): all of its work is counted apart.
__attribute__((noinline)) int64_t bench_mix_frame_sound(double ms) {
    if (mixer.mix == nullptr || mixer.bytes_per_sample_frame <= 0)
        return 0;
    mixer.owed_bytes += mixer.bytes_per_second * ms / 1000.0;
    const int sample_frames = static_cast<int>(mixer.owed_bytes / mixer.bytes_per_sample_frame);
    const int len = sample_frames * mixer.bytes_per_sample_frame;
    if (len <= 0)
        return 0;
    mixer.owed_bytes -= len;
    mixer.buffer.resize(static_cast<std::size_t>(len));
    std::memset(mixer.buffer.data(), mixer.silence, static_cast<std::size_t>(len));
    SDL_LockAudio();
    mixer.mix(mixer.userdata, mixer.buffer.data(), len);
    SDL_UnlockAudio();
    return len;
}

}  // extern "C"

bool frame_sound_open() {
    return mixer.mix != nullptr && mixer.bytes_per_sample_frame > 0;
}

int64_t frame_sound_mix(double ms) {
    return bench_mix_frame_sound(ms);
}
