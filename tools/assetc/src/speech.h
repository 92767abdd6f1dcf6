// Spoken lines: espeak-ng reads the text into a WAV, which is then converted to the format
// the game wants.
#pragma once

#include <string>

#include "audio.h"

namespace assetc {

struct SpeechOptions {
    std::string voice = "en";
    int speed = 150;  // words per minute
    int pitch = 50;   // 0..99
    AudioFormat format{22050, 16, 1};
};

// Runs espeak-ng (found on PATH). Throws ValueError when it fails.
Sound speak(const std::string& text, const SpeechOptions& options);

}  // namespace assetc
