// The one way a game loads a picture or a sample. SDL's own loaders allocate what a file's header
// claims before they read the data (a 200-byte BMP that claims 30000x30000 pixels, a WAV whose
// rate the mixer's conversion multiplies 300-fold), and the two SDL libraries the games run on
// read some headers differently. So the gate opens the file (after loadable_file), reads its
// header itself, knows what the load will hold before it loads, refuses past the bounds below,
// and hands the library an in-memory copy that holds only the header it checked and the data
// that header describes: what the library decodes is what was checked.
//
// Music streams (Ogg Vorbis through Mix_LoadMUS) and fonts (TTF_OpenFont) stay outside the gate:
// their decoders take a packet or a glyph at a time, never a buffer a header sizes for the whole.
//
// A refused file is a file that does not load: the result is null, SDL's error names the cause
// (e.g. "a picture of 30000x30000 pixels, more than 4096 a side"), and the game's own failure
// path names the file with it.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

// The handheld has 64 MB for the system, the game and its data; every bound is far above what
// the games ship and far below that.

// The longest side of a picture: 4096 pixels, ten times the widest picture the games ship
// (400 pixels), and within SDL 1.2's 16-bit pitch at 4 bytes a pixel.
constexpr int32_t kPictureSideMax = 4096;
// The most one picture holds once loaded (its surface's pixels, at the depth the library
// decodes it to): 4 MiB, a 1024x1024 picture at 32 bits, eight times the largest picture the
// games ship at that depth. Its load holds at most about twice this at once (the copy the
// library reads, and the surface).
constexpr uint64_t kPictureMaxSize = 4 * 1024 * 1024;
// The most a game's loaded pictures hold together at once: 16 MiB, a quarter of the handheld.
constexpr uint64_t kPicturesMaxHeld = 16 * 1024 * 1024;
// The most one sample's load may ask for at once: the gate's copy, the loader's buffer and the
// mixer's converted sound. 24 MiB: the games' longest sample (5.4 MiB, mixed as it is) takes
// 16.2 MiB.
constexpr uint64_t kSampleLoadMaxSize = 24 * 1024 * 1024;
// The most a game's loaded samples hold together at once (their converted sound): 32 MiB, half
// the handheld; the largest bank the games ship holds 9.3 MB.
constexpr uint64_t kSamplesMaxHeld = 32 * 1024 * 1024;

// Why a load gave nothing. SDL's error says it in words.
enum class GateRefusal {
    none,            // it loaded
    not_loadable,    // no file to open, or not one a loader may be given (loadable_file)
    unreadable,      // it opened, but its header or data could not be read
    not_taken,       // no picture or sample the gate takes: its format or header is not one
    too_large,       // past its own bound (a side, kPictureMaxSize, kSampleLoadMaxSize)
    over_total,      // it would take the game's pictures or samples past their total
    over_room,       // it would not fit the room its caller gave (a sample bank's own limit)
    library_failed,  // the library did not load the checked copy (SDL's error as it says it)
};

// The BMP picture at `path` (the forms both libraries read: core, v3, v4 and v5 headers,
// bottom-up and top-down; uncompressed and bit fields), or null with the cause in SDL's error.
SDL_Surface* load_gated_bmp(const char* path);

// Counts `kept` among the game's pictures: a surface the game made from a gated picture (its
// conversion to the screen's format) and keeps in its place. The gated picture itself is freed
// as any surface is; the gate notices (it holds a reference of its own) and counts it out.
void hold_gated_picture(SDL_Surface* kept);

// The bytes the game's gated pictures hold now (those it has freed are counted out).
uint64_t gated_pictures_held();

struct GatedSample {
    Mix_Chunk* sample = nullptr;  // null when refused or not loaded; SDL's error says why
    GateRefusal refusal = GateRefusal::none;
    uint64_t held = 0;  // what the loaded sample holds (counted in gated_samples_held)
};

// The WAV sample at `path`: a RIFF WAVE file of 8- or 16-bit PCM in 1, 2, 4 or 6 channels at
// 4000 to 192000 Hz, converted by the open mixer. `room` is what the caller still lets it hold
// (a bank's own limit); past it the refusal is over_room.
GatedSample load_gated_sample_within(const char* path, uint64_t room);

// The same without a room of the caller's: the sample, or null with the cause in SDL's error.
Mix_Chunk* load_gated_sample(const char* path);

// Frees a sample the gate loaded and counts it out (null does nothing). A game frees its samples
// only through here.
void free_gated_sample(Mix_Chunk* sample);

// The bytes the game's gated samples hold now.
uint64_t gated_samples_held();
