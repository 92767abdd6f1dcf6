// Sound files for tests: a mono PCM WAV built from its sample values, so a test can give each
// sample a length or a wave of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a mono PCM WAV file at `rate` Hz holding `samples`, each `bits` wide (8 or 16;
// an 8-bit sample is the value's low byte, a 16-bit one is written little-endian).
std::string mono_pcm_wav(int bits, uint32_t rate, const std::vector<uint16_t>& samples);
