// What the two sample-list targets share: a "wav" folder of samples a list can name (three that
// load, one that is no sample, and a folder, a FIFO and a huge file named like samples), and the
// check of what a bank said while it read its list.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <string>

// Makes "wav/" in the working folder with a.wav, b.wav and c.wav (40, 50 and 60 frames, each of
// its own length, which shows where it went), big.wav (a mebibyte: some 30 of them fill the
// bank's 32 MiB) and slow.wav (64 KiB at 4000 Hz, which the mixer's conversion makes many times
// larger), bad.wav, and dir.wav, pipe.wav and huge.wav, which are a folder, a FIFO and a sparse
// file far past the loaders' limit. Aborts when it cannot.
void make_sample_folder();

// Loads each sample of the folder that loads once, with the mixer open in the bank's format, to
// know what the bank may hold of it. Call once after the mixer is open.
void remember_known_samples();

// Whether `chunk` is a sample of the folder that loads, as remember_known_samples saw it.
bool is_a_known_sample(const Mix_Chunk* chunk);

// Checks what a bank said while it read "wav/racket.elf": only failed loads named ("error load
// wav/...", at most eight) and at most one summary line ("wav/racket.elf: ...").
void check_sample_list_messages(const std::string& errors);

// Checks that the `count` slots hold no more than the bank's limit of samples together.
void check_bank_size(Mix_Chunk* const* slots, int32_t count);
