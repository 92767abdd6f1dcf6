#pragma once
// What a desktop player without a sound device needs to know: a game that cannot open the audio
// device prints its own message naming the cause, then this hint.

#include <SDL.h>

#include <cstdio>

// The hint, one line.
inline constexpr char kNoAudioHint[] = "run with SDL_AUDIODRIVER=dummy to play without sound";

// Writes the hint and a newline to `out`.
void print_no_audio_hint(std::FILE* out = stderr);

// Why the audio device did not open, in SDL's words, for the game's message: SDL's error when the
// failed open set one. When it set none, the classic library's SDL_Init had started without any
// audio driver (it does not fail for that, and SDL's error still holds whatever failed before it,
// often the joystick's): then "No available audio device", the classic library's own words for
// it. Call SDL_ClearError() right before the open.
const char* audio_open_failure();

// After SDL_Init(flags) failed: true when audio was the cause, that is when SDL starts with the
// same flags less SDL_INIT_AUDIO (the compatibility library's SDL_Init fails on an
// SDL_AUDIODRIVER it cannot start, the classic one goes on without sound). Leaves SDL shut down,
// with the failed start's error text.
bool sdl_start_failed_on_audio(Uint32 flags);
