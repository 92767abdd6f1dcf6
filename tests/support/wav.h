// Sound files for tests: a mono PCM WAV built from its sample values, so a test can give each
// sample a length or a wave of its own; and the RIFF pieces to build any WAV file, odd ones too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a mono PCM WAV file at `rate` Hz holding `samples`, each `bits` wide (8 or 16;
// an 8-bit sample is the value's low byte, a 16-bit one is written little-endian).
std::string mono_pcm_wav(int bits, uint32_t rate, const std::vector<uint16_t>& samples);

// The `bytes` lowest bytes of `value`, least significant first.
std::string le_bytes(uint32_t value, int bytes);

// A RIFF chunk: its id, its body's length and its body, without a pad byte after an odd length.
std::string riff_chunk(const std::string& id, const std::string& body);

// A 16-byte format chunk: format code (1 for PCM), channels, rate and bits a sample, with the
// byte rate and block size that follow from them.
std::string wav_format_chunk(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits);

// A RIFF WAVE file of `chunks`.
std::string riff_wave(const std::string& chunks);

// A PCM WAV file of `data_bytes` bytes of silence in the given format.
std::string pcm_wav(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t data_bytes);

// The file that showed the two loaders two formats: an odd-length LIST chunk, then, to a walk
// that skips no pad byte after it (the classic loader's), a second LIST chunk, a format chunk
// at `shown_rate` and its data; to a walk that skips the pad byte (SDL 2's), a chunk of another
// name, a format chunk at `hidden_rate` and a data chunk that runs to the file's end. Mono 8-bit
// PCM; `data_bytes` of data.
std::string wav_hiding_a_rate(uint32_t shown_rate, uint32_t hidden_rate, uint32_t data_bytes);
