/*
 * Builds small WAV files in memory and writes them to the working folder beside entries that are
 * not usable samples. One table of names drives both the writing and a trial load of each good
 * sample, whose mixer length goes into a shared list. A chunk is later recognised by that length
 * alone, so the folder must be made first and the lengths remembered before any lookup. Separate
 * checks cover a bank's total size and its error text.
 */
#include "sample_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "framework/sound_table.h"
#include "fuzz_check.h"
#include "fuzz_support.h"
#include "platform/load_gate.h"

namespace {

struct Sample {
    const char* name;
    uint32_t frames;
    uint32_t rate;
};
constexpr Sample kSamples[] = {{"a", 40, 22050},
                               {"b", 50, 22050},
                               {"c", 60, 22050},
                               {"big", 1024 * 1024, 22050},
                               {"slow", 64 * 1024, 4000}};
// Far past the loaders' limit; sparse, so it takes no memory in the work folder.
constexpr off_t kHugeSize = 128ll * 1024 * 1024;

// The mixer's lengths of the samples that load, by remember_known_samples.
std::vector<uint32_t> known_lengths;

// An 8-bit mono WAV file at `rate` Hz of `frames` frames of silence.
std::string wav(uint32_t frames, uint32_t rate) {
    // Lowest byte first, as RIFF wants: le(22050, 4) gives the bytes 22 56 00 00 in hex.
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s.push_back(static_cast<char>(v >> (8 * i)));
        return s;
    };
    // The 36 counts the header bytes after the RIFF size field, so 40 frames give a size of 76 and
    // a file of 84 bytes. A frame is one byte, which makes the byte rate equal to the sample rate.
    std::string w = "RIFF" + le(36 + frames, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) +
                    le(1, 2) + le(rate, 4) + le(rate, 4) + le(1, 2) + le(8, 2) + "data" +
                    le(frames, 4);
    // Unsigned 8-bit audio is silent at its midpoint, 0x80, not at 0.
    return w + std::string(frames, '\x80');
}

void write_text(const std::string& path, const std::string& text) {
    fuzz_write_file(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

void make_sample_folder() {
    ::mkdir("wav", 0755);
    for (const Sample& s : kSamples)
        write_text(std::string("wav/") + s.name + ".wav", wav(s.frames, s.rate));
    write_text("wav/bad.wav", "RIFF, but nothing after it");
    ::mkdir("wav/dir.wav", 0755);
    if (::mkfifo("wav/pipe.wav", 0644) != 0)
        std::abort();
    // Starts as a valid sample, so that only its size sets it apart once truncate extends it.
    write_text("wav/huge.wav", wav(kSamples[0].frames, kSamples[0].rate));
    if (::truncate("wav/huge.wav", kHugeSize) != 0)
        std::abort();
}

void remember_known_samples() {
    for (const Sample& s : kSamples) {
        Mix_Chunk* chunk = load_gated_sample((std::string("wav/") + s.name + ".wav").c_str());
        if (chunk == nullptr)
            std::abort();
        // This is the length in bytes after loading, which for a converted sample differs from its
        // frame count.
        known_lengths.push_back(chunk->alen);
        free_gated_sample(chunk);
    }
}

bool is_a_known_sample(const Mix_Chunk* chunk) {
    return std::find(known_lengths.begin(), known_lengths.end(), chunk->alen) !=
           known_lengths.end();
}

void check_bank_size(Mix_Chunk* const* slots, int32_t count) {
    uint64_t held = 0;
    for (int32_t i = 0; slots != nullptr && i < count; ++i)
        held += slots[i] != nullptr ? slots[i]->alen : 0;
    FUZZ_CHECK(held <= kSampleBankMaxSize);
}

void check_sample_list_messages(const std::string& errors) {
    size_t named_loads = 0, summaries = 0, start = 0;
    while (start < errors.size()) {
        const size_t end = errors.find('\n', start);
        // A last line without its newline fails here.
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
