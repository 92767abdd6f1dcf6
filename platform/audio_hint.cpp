#include "platform/audio_hint.h"

#include <string>

namespace {
constexpr char kNoAudioDevice[] = "No available audio device";
}  // namespace

void print_no_audio_hint(std::FILE* out) {
    std::fprintf(out, "%s\n", kNoAudioHint);
}

const char* audio_open_failure() {
    const char* error = SDL_GetError();
    if (error != nullptr && error[0] != '\0')
        return error;
    return kNoAudioDevice;
}

bool sdl_start_failed_on_audio(Uint32 flags) {
    if ((flags & SDL_INIT_AUDIO) == 0)
        return false;
    const std::string error = SDL_GetError();
    const bool starts_without_audio = SDL_Init(flags & ~static_cast<Uint32>(SDL_INIT_AUDIO)) == 0;
    SDL_Quit();
    SDL_SetError("%s", error.c_str());
    return starts_without_audio;
}
