#pragma once
// What a desktop player without a sound device needs to know: a game that cannot open the audio
// device prints its own message, then this hint.

#include <cstdio>

// The hint, one line.
inline constexpr char kNoAudioHint[] = "run with SDL_AUDIODRIVER=dummy to play without sound";

// Writes the hint and a newline to `out`.
void print_no_audio_hint(std::FILE* out = stderr);
