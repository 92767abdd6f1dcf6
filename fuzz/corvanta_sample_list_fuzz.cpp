// corvanta's sample list "wav/racket.elf" as its sound_open reads it, on SDL's dummy audio driver:
// exactly n slots for a list that declares n samples, no spare slot. Whatever the list holds, the
// bank keeps its rules: a count within 0 to 32767 (however few lines the list has), exactly one
// mixer channel per slot, the loaded samples in the lowest slots without a gap and the slot past
// the last always empty, only real samples loaded (never a FIFO, a folder or a huge file the list
// names, and without waiting on the FIFO), at most eight failed loads named and one summary line,
// the loaded samples within the bank's 32 MiB together, silence for the slots the list left
// empty, every slot at the start volume 10 while the steps count from 16. A "%repeat" input
// (fuzz_text) stands for a list of up to 4 MiB.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/key_line.h"
#include "framework/sound_table.h"
#include "fuzz_check.h"
#include "fuzz_support.h"
#include "platform/load_gate.h"
#include "sample_folder.h"
#include "sound_bank.h"

namespace {

StderrCapture* capture = nullptr;

void check_bank() {
    FUZZ_CHECK(sound_count >= 0 && sound_count <= INT16_MAX);
    FUZZ_CHECK(sound_slots != nullptr || sound_count == 0);
    FUZZ_CHECK(Mix_AllocateChannels(-1) == sound_count);
    FUZZ_CHECK(sound_volume == 16);
    for (int32_t slot : {-1, 0, sound_count - 1, sound_count, sound_count + 1})
        FUZZ_CHECK(sound_holds(slot) == (slot >= 0 && slot < sound_count));
    if (sound_slots == nullptr)
        return;
    check_bank_size(sound_slots, sound_count);
    int32_t filled = 0;
    while (filled < sound_count && sound_slots[filled] != nullptr) {
        FUZZ_CHECK(is_a_known_sample(sound_slots[filled]));
        FUZZ_CHECK(Mix_VolumeChunk(sound_slots[filled], -1) == kStartVolume);
        ++filled;
    }
    // No spare slot: the one past the last declared stays empty, whatever the list holds.
    for (int32_t i = filled; i <= sound_count; ++i)
        FUZZ_CHECK(sound_slots[i] == nullptr);
}

void check_play_and_volume() {
    const std::string said = capture->said_by([] {
        for (int32_t slot = -1; slot <= sound_count + 1 && slot <= INT16_MAX; ++slot) {
            sound_start(static_cast<int16_t>(slot), 0);
            sound_halt(static_cast<int16_t>(slot));
        }
    });
    FUZZ_CHECK(said.empty());
    Mix_HaltChannel(-1);
    if (sound_slots == nullptr)
        return;
    // The first step counts from 16, not from the samples' 10; every slot takes it.
    sound_volume_step(kVolumeStep);
    for (int32_t i = 0; i < sound_count; ++i)
        FUZZ_CHECK(sound_slots[i] == nullptr ||
                   Mix_VolumeChunk(sound_slots[i], -1) == 16 + kVolumeStep);
}

void empty_the_bank() {
    if (sound_slots != nullptr) {
        for (int32_t i = 0; i <= sound_count; ++i)
            free_gated_sample(sound_slots[i]);
    }
    sound_shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fuzz_enter_work_folder("corvanta_sample_list");
    make_sample_folder();
    // Opened once with sound_open's own format, the mixer only counts sound_open's open and
    // sound_shutdown's close: an input costs no audio device start.
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) != 0)
        std::abort();
    remember_known_samples();
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string list = fuzz_text(data, size);
    fuzz_write_file("wav/racket.elf", reinterpret_cast<const uint8_t*>(list.data()), list.size());
    if (list.size() > kKeyLineTextMaxSize) {
        // No list: sound_open ends the game with its one line. The text is refused before any
        // buffer is made for it.
        KeyLineText text;
        FUZZ_CHECK(text.read("wav/racket.elf", 2) == TextReadResult::too_large);
        return 0;
    }
    sound_slots = nullptr;
    sound_count = 0;
    sound_volume = 16;

    check_sample_list_messages(capture->said_by(sound_open));
    check_bank();
    check_play_and_volume();
    empty_the_bank();
    return 0;
}
