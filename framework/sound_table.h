// The sample bank (SoundTable): every sound effect of a game in a numbered slot, loaded from the
// sample list "wav/racket.elf"; slot n always plays on mixer channel n, at one volume for all
// slots.
#pragma once

#include <SDL_mixer.h>
#include <cstdint>

#include "framework/key_line.h"

// sound_count + 1 sample pointers, made when the list's "#" line is read; nullptr before that.
extern Mix_Chunk** sound_slots;
// The number n of samples that the list's "#" line declares; 0 until then.
extern int32_t sound_count;
// 1 sound on, 0 sound off, -1 sound unavailable (no memory for the list). The game sets it to 1
// before sound_init.
extern int16_t sound_enabled;
// The volume of every slot on the mixer's scale 0-128; starts at 16.
extern int32_t sound_volume;

// The most the loaded samples of a bank hold together, by the sizes the load gate gives: some
// three times corvanta's bank (9.3 MB) and 19 times gribbleton's (1.7 MB), half the handheld's
// 64 MB. A sample past it is passed over like one that does not load, and its slot goes to the
// next sample.
constexpr uint64_t kSampleBankMaxSize = 32 * 1024 * 1024;

// Opens the mixer (ends the program with status 1 when it cannot), loads the bank from
// "wav/racket.elf", allocates and reserves sound_count + 1 channels and sets the declared slots to
// volume 16. A list that is missing leaves the bank empty without a word; one that is there but
// cannot be read (no permission, an I/O error, no memory for it) or is no list (a directory, a
// file over the size cap) leaves it empty with one line naming it and the cause. The lines the
// bank cannot use, and the declared samples no line gives, are summed up in one line; a negative
// "#" count or one above 32767 is one of them.
void sound_init();

// Whether a list's "#:n" gives the bank a spare last slot: n + 1 slots (the framework's own bank)
// or exactly n (a game's own bank without it). Either way n + 1 pointers are made.
enum class SpareSlot { kept, none };

// Reads a sample list's text into the bank (the part of sound_init after the list is read): the
// "#" line makes the slots, each "w:name" loads "wav/name.wav" into the next one. The first eight
// samples that fail to load (a file the load gate refuses among them, see
// load_gated_sample_within) are named ("error load PATH: REASON"); every line the bank cannot use
// is summed up in one line, a negative "#" count or one above 32767 and a sample past
// kSampleBankMaxSize among them. The slots of the samples the "#" line declares and no "w" line
// gives stay empty, and the summary line counts them ("2 of its 24 samples not given, their slots
// left empty").
void sound_read_sample_list(const char* text, SpareSlot spare);

// Whether a list read with `read` (and the system's `error`, KeyLineText::error) is one that is
// there but cannot be used: anything but a whole read and a list that is not there at all. Such a
// list is named in one line (text_read_message); a missing one is not.
bool sample_list_unreadable(TextReadResult read, int error);

// Opens the mixer (the part of sound_init before the list is read): 22050 Hz, `format`, stereo,
// chunks of 128; from then on SDL ends before the mixer's thread at any exit. A mixer that cannot
// open ends the program: "error initialize audio: REASON", the hint for a machine without a sound
// device, status 1.
void sound_open_mixer_or_exit(Uint16 format);

// Plays slot `slot` on channel `slot` with `loops` further repetitions (-1: until halted),
// restarting the channel when it is still playing. Nothing when sound is off or the bank has no
// such slot, and nothing (not a word) for a slot that the list left empty.
void sound_play(int16_t slot, int16_t loops);

// Moves sound_volume by `step`, kept within 0-128, and applies it to slots 0 to sound_count - 1.
void sound_volume_step(int32_t step);

// Applies `volume` to slots 0 to sound_count - 1; sound_volume stays as it is.
void sound_set_volume(int32_t volume);

// Switches sound off (when it is on) and halts channels 0 to sound_count - 1.
void sound_disable();

// Switches sound on again after sound_disable.
void sound_enable();

// Frees the slot array (not the samples in it) and closes the mixer; nothing when sound is
// unavailable.
void sound_close();
