// What the two sample-list targets share: a "wav" folder of samples a list can name (three that
// load, one that is no sample, and a folder, a FIFO and a huge file named like samples), and the
// check of what a bank said while it read its list.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

// Makes "wav/" in the working folder with a.wav, b.wav and c.wav (40, 50 and 60 frames, each of
// its own length, which shows where it went), bad.wav, and dir.wav, pipe.wav and huge.wav, which
// are a folder, a FIFO and a sparse file far past the loaders' limit. Aborts when it cannot.
void make_sample_folder();

// Whether `chunk` is one of the three samples that load, held by the mixer at `bytes_per_frame`.
bool is_a_known_sample(const Mix_Chunk* chunk, uint32_t bytes_per_frame);

// Checks what a bank said while it read "wav/racket.elf": only failed loads named ("error load
// wav/...", at most eight) and at most one summary line ("wav/racket.elf: ...").
void check_sample_list_messages(const std::string& errors);
