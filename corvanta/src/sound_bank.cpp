#include "sound_bank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "framework/key_line.h"
#include "framework/sound_table.h"

namespace {

const char kSampleList[] = "wav/racket.elf";

}  // namespace

void sound_open() {
    sound_open_mixer_or_exit(AUDIO_S16LSB);

    KeyLineText list;
    // Descriptors 0 and 1 belong to the standard streams; getting one means they were closed.
    const TextReadResult read = list.read(kSampleList, 2);
    switch (read) {
    case TextReadResult::ok:
        // FIX(corvanta-sample-list-bounds): guards against a "w" line before the "#" line or
        // beyond its n slots writing outside the slot array, a long name overflowing the path, a
        // count above 32767, and a line on standard error for every line passed over: the
        // framework's reading, without its spare slot.
        sound_read_sample_list(list.data(), SpareSlot::none);
        list.release();
        break;
    case TextReadResult::open_failed:
        std::fprintf(stderr, "error reading %s\n", kSampleList);
        std::exit(255);
    case TextReadResult::not_regular_file:
    case TextReadResult::too_large:
        // Not what a missing list is: the line says what stands there.
        std::fprintf(stderr, "%s\n", text_read_message(kSampleList, read, list.error()).c_str());
        std::exit(255);
    case TextReadResult::no_memory:
    case TextReadResult::short_read:
        // FIX(corvanta-sample-list-unreadable-named): guards against a list that is there but
        // cannot be read (an I/O error, no memory for it) leaving the game silent without a word.
        std::fprintf(stderr, "%s\n", text_read_message(kSampleList, read, list.error()).c_str());
        break;  // the game runs without sound
    }

    Mix_AllocateChannels(sound_count);
    Mix_ReserveChannels(sound_count);
    // KEPT(corvanta-start-volume-10): the samples start at volume 10 while sound_volume stays at
    // 16, so the first volume press gives 18 or 14.
    sound_set_volume(kStartVolume);
}

bool sound_holds(int32_t slot) {
    return sound_slots != nullptr && slot >= 0 && slot < sound_count;
}

void sound_start(int16_t slot, int16_t loops) {
    if (!sound_holds(slot))
        return;
    if (Mix_Playing(slot))
        Mix_HaltChannel(slot);
    // FIX(corvanta-empty-slot-silent): guards against a message on every play of an empty slot;
    // the sample that left it empty was named when it did not load.
    if (sound_slots[slot] == nullptr)
        return;
    if (Mix_PlayChannel(slot, sound_slots[slot], loops) == -1)
        std::fprintf(stderr, "Mix_PlayChannel: %s\n", Mix_GetError());
}

void sound_loop(int16_t slot) {
    sound_start(slot, -1);
}

void sound_halt(int16_t slot) {
    if (sound_holds(slot) && Mix_Playing(slot))
        Mix_HaltChannel(slot);
}

void sound_shutdown() {
    // The samples stay allocated; only the array goes, and the cleared pointer and count keep a
    // later call from reaching it.
    std::free(sound_slots);
    sound_slots = nullptr;
    sound_count = 0;
    Mix_CloseAudio();
}
