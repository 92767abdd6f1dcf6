#include "platform/audio_hint.h"

void print_no_audio_hint(std::FILE* out) {
    std::fprintf(out, "%s\n", kNoAudioHint);
}
