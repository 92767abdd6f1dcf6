// The sample list "wav/racket.elf" as sound_init reads it, on SDL's dummy audio driver. Whatever
// the list holds, the bank keeps its rules: a count within 0 to 32767 (however few lines the list
// has), one mixer channel per slot, the loaded samples in the lowest slots without a gap, only real
// samples loaded, at most eight failed loads named and one summary line, silence for the slots the
// list left empty, and one volume for every declared slot but the last.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/sound_table.h"
#include "fuzz_check.h"
#include "fuzz_support.h"

namespace {

StderrCapture* capture = nullptr;

// The samples a list can name: three that load (each of its own length, which shows where it
// went), one that is no sample, and a folder named like one.
struct Sample {
    const char* name;
    uint32_t frames;
};
constexpr Sample kSamples[] = {{"a", 40}, {"b", 50}, {"c", 60}};

std::string wav(uint32_t frames) {
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>(v >> (8 * i)));
        return s;
    };
    std::string w = "RIFF" + le(36 + frames, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) +
                    le(1, 2) + le(22050, 4) + le(22050, 4) + le(1, 2) + le(8, 2) + "data" +
                    le(frames, 4);
    return w + std::string(frames, '\x80');
}

void write_text(const char* path, const std::string& text) {
    fuzz_write_file(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The mixer holds a sample of n frames as 2n bytes (unsigned 8-bit stereo).
bool is_a_known_sample(const Mix_Chunk* chunk) {
    return std::any_of(std::begin(kSamples), std::end(kSamples),
                       [&](const Sample& s) { return chunk->alen == 2 * s.frames; });
}

void check_messages(const std::string& errors) {
    size_t named_loads = 0, summaries = 0, start = 0;
    while (start < errors.size()) {
        const size_t end = errors.find('\n', start);
        FUZZ_CHECK(end != std::string::npos);
        const std::string line = errors.substr(start, end - start);
        if (line.rfind("error load wav/", 0) == 0)
            ++named_loads;
        else if (line.rfind("wav/racket.elf: ", 0) == 0)
            ++summaries;
        else
            FUZZ_CHECK(!"a line that is neither a failed load nor the summary");
        start = end + 1;
    }
    FUZZ_CHECK(named_loads <= 8);
    FUZZ_CHECK(summaries <= 1);
}

void check_bank() {
    FUZZ_CHECK(sound_enabled == 1);
    FUZZ_CHECK(sound_count >= 0 && sound_count <= INT16_MAX);
    FUZZ_CHECK(sound_slots != nullptr || sound_count == 0);
    FUZZ_CHECK(Mix_AllocateChannels(-1) == sound_count + 1);
    if (sound_slots == nullptr)
        return;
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
            Mix_FreeChunk(sound_slots[i]);
    }
    sound_close();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fuzz_enter_work_folder("sample_list");
    ::mkdir("wav", 0755);
    for (const Sample& s : kSamples)
        write_text((std::string("wav/") + s.name + ".wav").c_str(), wav(s.frames));
    write_text("wav/bad.wav", "RIFF, but nothing after it");
    ::mkdir("wav/dir.wav", 0755);
    // Opened once with sound_init's own format, the mixer only counts sound_init's open and
    // sound_close's close: an input costs no audio device start.
    if (Mix_OpenAudio(22050, AUDIO_U8, 2, 128) != 0)
        std::abort();
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_write_file("wav/racket.elf", data, size);
    sound_slots = nullptr;
    sound_count = 0;
    sound_enabled = 1;
    sound_volume = 16;

    check_messages(capture->said_by(sound_init));
    check_bank();
    check_play_and_volume();
    empty_the_bank();
    return 0;
}
