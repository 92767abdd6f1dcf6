// The one way a game loads a picture or a sample. SDL's own loaders allocate what a file's header
// claims before they read the data (a 200-byte BMP that claims 30000x30000 pixels, a WAV whose
// rate the mixer's conversion multiplies 300-fold), and the two SDL libraries the games run on
// read some headers differently. So the gate opens the file (after loadable_file), reads its
// header itself (picture_header.h, wav_header.h), knows what the load will hold before it loads,
// refuses past the bounds below, and hands the library an in-memory copy that holds only the
// header it checked and the data that header describes (gate_copy.h): what the library decodes
// is what was checked.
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

#include "platform/gate_refusal.h"
#include "platform/picture_header.h"
#include "platform/wav_header.h"

// The handheld has 64 MB for the system, the game and its data; every bound is far above what
// the games ship and far below that. A picture's own bounds, kPictureSideMax and kPictureMaxSize,
// stand with its header's reading (picture_header.h).

// What a loaded picture holds beside its pixels, counted with them: its surface's records, pixel
// format and palette (1.3 KB with 256 colours on the classic library, 1.6 KB on the
// compatibility library, which keeps an SDL 2 surface under each SDL 1.2 one), with room to
// spare, so that a game's many small pictures are counted too.
constexpr uint64_t kPictureRecordSize = 4 * 1024;
// The most a game's loaded pictures hold together at once: 16 MiB, a quarter of the handheld,
// six times every picture a game ships held at once (corvanta's, 2.6 MB).
constexpr uint64_t kPicturesMaxHeld = 16 * 1024 * 1024;
// The most one picture's load holds at its peak: the copy the library reads (a 16-bit PNG's
// data may take twice its surface and an eighth more), the surface, and the decoder's rows and
// window; 13.1 MiB at the worst, on either library. Not checked on its own: kPictureMaxSize and
// the readers' bounds on the copy keep every load within it, and the gate's worst-file tables
// hold them to it.
constexpr uint64_t kPictureLoadMaxSize = 16 * 1024 * 1024;
// The most one sample's load may ask for at once: the gate's copy, the loader's buffer and the
// mixer's converted sound. 24 MiB: the games' longest sample (corvanta's 5.4 MiB, which its
// mixer takes as it is) takes 10.8 MiB.
constexpr uint64_t kSampleLoadMaxSize = 24 * 1024 * 1024;
// The most a game's loaded samples hold together at once (their converted sound): 32 MiB, half
// the handheld; the largest bank the games ship holds 9.3 MB.
constexpr uint64_t kSamplesMaxHeld = 32 * 1024 * 1024;

struct GatedPicture {
    SDL_Surface* picture = nullptr;  // null when refused; SDL's error says why
    GateRefusal refusal = GateRefusal::none;
    uint64_t held = 0;  // what the picture holds (counted in gated_pictures_held)
};

// The decoder a caller brings for each picture format it takes (null: a format it does not
// take). Each reads the gate's copy from the stream it is given and leaves the stream open.
struct PictureDecoders {
    SDL_Surface* (*bmp)(SDL_RWops* copy);
    SDL_Surface* (*png)(SDL_RWops* copy);
};

// SDL's own BMP loader, and no PNG: what load_gated_bmp takes.
extern const PictureDecoders kBmpDecoder;

// The picture at `path`, by the decoders: its surface, with the gate's own reference on it
// (freed and counted out once the game has freed it with SDL_FreeSurface); or null, why, and the
// cause in SDL's error. A surface the library makes other than the header says (its size or its
// bytes a pixel) is freed and refused.
GatedPicture load_gated_picture(const char* path, const PictureDecoders& decoders);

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
