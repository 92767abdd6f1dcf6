/*
 * Starts SDL so that a missing sound device can be told from other failures, and words the reason
 * for the game's message.
 */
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

SdlStart start_sdl(Uint32 flags) {
    if (SDL_Init(flags & ~static_cast<Uint32>(SDL_INIT_AUDIO)) != 0)
        return SdlStart::failed;
    if ((flags & SDL_INIT_AUDIO) == 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        return SdlStart::started;
    // Copied because SDL_Quit and SDL_SetError may overwrite SDL's own buffer, then set again for
    // the caller.
    const std::string error = SDL_GetError();
    SDL_Quit();
    SDL_SetError("%s", error.c_str());
    return SdlStart::no_audio;
}
