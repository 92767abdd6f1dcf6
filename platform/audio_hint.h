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

// How SDL started, told apart so that a game can name a missing sound device as the cause.
enum class SdlStart {
    started,   // as SDL_Init(flags) returning 0
    failed,    // as SDL_Init(flags) failing, for another cause than audio; SDL's error says why
    no_audio,  // all else started and audio did not (the compatibility library fails on an
               // SDL_AUDIODRIVER it cannot start, where the classic one goes on without sound);
               // SDL is shut down again and SDL's error names the cause
};

// SDL_Init(flags) in two steps: all but SDL_INIT_AUDIO, then audio. (A second SDL_Init after a
// failed one cannot tell the cause apart: the compatibility library then starts what failed.)
SdlStart start_sdl(Uint32 flags);
