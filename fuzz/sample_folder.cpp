#include "sample_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "fuzz_check.h"
#include "fuzz_support.h"

namespace {

struct Sample {
    const char* name;
    uint32_t frames;
};
constexpr Sample kSamples[] = {{"a", 40}, {"b", 50}, {"c", 60}};
// Far past the loaders' limit; sparse, so it takes no memory in the work folder.
constexpr off_t kHugeSize = 128ll * 1024 * 1024;

// An 8-bit mono WAV file at 22050 Hz of `frames` frames of silence.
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

void write_text(const std::string& path, const std::string& text) {
    fuzz_write_file(path.c_str(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

void make_sample_folder() {
    ::mkdir("wav", 0755);
    for (const Sample& s : kSamples)
        write_text(std::string("wav/") + s.name + ".wav", wav(s.frames));
    write_text("wav/bad.wav", "RIFF, but nothing after it");
    ::mkdir("wav/dir.wav", 0755);
    if (::mkfifo("wav/pipe.wav", 0644) != 0)
        std::abort();
    write_text("wav/huge.wav", wav(kSamples[0].frames));
    if (::truncate("wav/huge.wav", kHugeSize) != 0)
        std::abort();
}

bool is_a_known_sample(const Mix_Chunk* chunk, uint32_t bytes_per_frame) {
    return std::any_of(std::begin(kSamples), std::end(kSamples),
                       [&](const Sample& s) { return chunk->alen == bytes_per_frame * s.frames; });
}

void check_sample_list_messages(const std::string& errors) {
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
