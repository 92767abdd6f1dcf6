// The game's sound mixed in step with its frames. SDL's audio thread mixes in real time, which the
// bench's clock does not follow: the game runs many times faster than that natively and slower
// under callgrind, so the thread would mix a different amount of sound for each frame, and none at
// all in a short scenario with long buffers. The bench program defines SDL_OpenAudio itself, so
// SDL_mixer's call reaches it before SDL's own: it keeps the mixer's function, gives SDL's thread
// silence to play, and the bench mixes the sound of each frame's time at the frame's end through
// the mixer's function, as SDL's thread would call it.
#pragma once

#include <cstdint>

// True once a mixer has opened SDL's audio in this process.
bool frame_sound_open();

// Mixes the next `ms` milliseconds of the game's sound through the mixer's function, under SDL's
// audio lock, into a buffer first set to silence as SDL's thread does. The bytes are carried from
// call to call, so calls of a fraction of a sample lose nothing. Returns the bytes mixed; 0
// without a mixer.
int64_t frame_sound_mix(double ms);

// The name under which callgrind counts frame_sound_mix's work.
extern const char kFrameSoundFunction[];
