// corvanta's own sample bank over the framework's slot array (sound_slots, sound_count,
// sound_volume): exactly n slots for a list that declares n samples, always on, every slot at
// volume 10 after start-up. The framework's sound_volume_step and sound_set_volume work on it
// unchanged.
#pragma once

#include <cstdint>

// The sample slots the game plays by number; the sample list gives its samples in this order.
enum SoundSlot : int16_t {
    kSlotClick = 0,    // volume presses; a predator eating
    kSlotMusic = 1,    // looped during play
    kSlotSaved = 2,    // a fish saved
    kSlotAttract = 3,  // looped on the help screens and in the closing sequence
    kSlotAlert = 4,    // title, help, game over, last picture
    kSlotJingle = 5,   // brand picture
};

// Every slot starts at this volume, while sound_volume starts at 16.
constexpr int32_t kStartVolume = 10;
// The volume buttons step by this much.
constexpr int32_t kVolumeStep = 2;

// Opens the mixer (22050 Hz, signed 16-bit, stereo, chunks of 128) and loads "wav/racket.elf"
// (framework's sound_read_sample_list, with exactly n slots). Ends the program with "error
// initialize audio: %s" (status 1) when the mixer cannot open, with "error reading
// wav/racket.elf" (status 255) when the list cannot be opened, and with one line naming it
// (status 255) when something that is no list stands there. A list that cannot be read whole (an
// I/O error, no memory for it) leaves the bank empty and the game silent, after one line naming
// it and the cause.
void sound_open();

// Plays slot `slot` on channel `slot` with `loops` further repetitions (-1: until halted),
// restarting the channel when it is still playing. A slot the bank does not hold, or an empty one,
// plays nothing and says nothing.
void sound_start(int16_t slot, int16_t loops);
// sound_start with loops -1.
void sound_loop(int16_t slot);
// Halts channel `slot` when the bank holds the slot and the channel plays.
void sound_halt(int16_t slot);

// Frees the slot array (not the samples in it) and closes the mixer.
void sound_shutdown();

// True when the bank has slot `slot`.
bool sound_holds(int32_t slot);
