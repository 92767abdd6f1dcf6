// The sample list "wav/racket.elf" as sound_init reads it, on SDL's dummy audio driver. Whatever
// the list holds, the bank keeps its rules: a count within 0 to 32767 (however few lines the list
// has), one mixer channel per slot, the loaded samples in the lowest slots without a gap, only real
// samples loaded (never a FIFO, a folder or a huge file the list names, and without waiting on
// the FIFO), at most eight failed loads named and one summary line, the loaded samples within the
// bank's 32 MiB together, silence for the slots the list left empty, and one volume for every
// declared slot but the last. A "%repeat" input (fuzz_text) stands for a list of up to 4 MiB.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/sound_table.h"
#include "fuzz_check.h"
#include "fuzz_support.h"
#include "platform/load_gate.h"
#include "sample_folder.h"

namespace {

StderrCapture* capture = nullptr;

void check_bank() {
    FUZZ_CHECK(sound_enabled == 1);
    FUZZ_CHECK(sound_count >= 0 && sound_count <= INT16_MAX);
    FUZZ_CHECK(sound_slots != nullptr || sound_count == 0);
    FUZZ_CHECK(Mix_AllocateChannels(-1) == sound_count + 1);
    if (sound_slots == nullptr)
        return;
    check_bank_size(sound_slots, sound_count + 1);
    int32_t filled = 0;
    while (filled <= sound_count && sound_slots[filled] != nullptr) {
        FUZZ_CHECK(is_a_known_sample(sound_slots[filled]));
        ++filled;
    }
    for (int32_t i = filled; i <= sound_count; ++i)
        FUZZ_CHECK(sound_slots[i] == nullptr);
}

void check_play_and_volume() {
    const std::string said = capture->said_by([] {
        for (int32_t slot = -1; slot <= sound_count + 1 && slot <= INT16_MAX; ++slot)
            sound_play(static_cast<int16_t>(slot), 0);
    });
    FUZZ_CHECK(said.empty());
    Mix_HaltChannel(-1);
    if (sound_slots == nullptr)
        return;
    sound_volume_step(8);
    for (int32_t i = 0; i < sound_count; ++i)
        FUZZ_CHECK(sound_slots[i] == nullptr || Mix_VolumeChunk(sound_slots[i], -1) == 24);
    // The extra last slot keeps the mixer's full volume.
    FUZZ_CHECK(sound_slots[sound_count] == nullptr ||
               Mix_VolumeChunk(sound_slots[sound_count], -1) == MIX_MAX_VOLUME);
}

void empty_the_bank() {
    if (sound_slots != nullptr) {
        for (int32_t i = 0; i <= sound_count; ++i)
            free_gated_sample(sound_slots[i]);
    }
    sound_close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fuzz_enter_work_folder("sample_list");
    make_sample_folder();
    // Opened once with sound_init's own format, the mixer only counts sound_init's open and
    // sound_close's close: an input costs no audio device start.
    if (Mix_OpenAudio(22050, AUDIO_U8, 2, 128) != 0)
        std::abort();
    remember_known_samples();
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string list = fuzz_text(data, size);
    fuzz_write_file("wav/racket.elf", reinterpret_cast<const uint8_t*>(list.data()), list.size());
    sound_slots = nullptr;
    sound_count = 0;
    sound_enabled = 1;
    sound_volume = 16;

    check_sample_list_messages(capture->said_by(sound_init));
    check_bank();
    check_play_and_volume();
    empty_the_bank();
    return 0;
}
