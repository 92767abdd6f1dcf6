#include "tests/support/worst_sample_list.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/key_line.h"
#include "framework/sound_table.h"
#include "platform/sample_conversion.h"
#include "platform/wav_header.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"
#include "tests/support/wav.h"

namespace {

const char kListName[] = "wav/racket.elf: ";
// A mixer channel's records, with room to spare.
constexpr uint64_t kChannelBytes = 128;
// SDL's and the mixer's own records (the audio device, streams, buffers).
constexpr uint64_t kLibraryBytes = 256 * 1024;

// Silence at the sample's width: 0x80 for 8-bit samples, 0 for 16-bit ones.
uint16_t silence(int bits) {
    return bits == 8 ? 0x80 : 0;
}

}  // namespace

void PrintTo(const WorstSampleList& c, std::ostream* os) {
    *os << c.what;
}

std::string filled_to(const std::string& head, const std::string& line, size_t size) {
    std::string text = head;
    while (text.size() < size)
        text += line;
    text.resize(size);
    return text;
}

void check_worst_sample_list(const WorstSampleList& c, void (*open_bank)(), SpareSlotFilled spare) {
    std::string wav;
    const std::string wav_path = std::string("wav/") + c.sample + ".wav";
    if (*c.sample != '\0') {
        wav = mono_pcm_wav(c.bits, c.rate, std::vector<uint16_t>(c.frames, silence(c.bits)));
        write_file(wav_path, wav);
    }
    const std::string list = c.list();
    write_file("wav/racket.elf", list);
    testing::internal::CaptureStderr();
    const size_t peak = allocation_peak(open_bank);
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(c.count, sound_count);
    uint64_t filled = 0;
    for (int32_t i = 0; sound_slots != nullptr && i <= sound_count; ++i)
        filled += sound_slots[i] != nullptr;
    // As many samples as the bank's limit holds by their sizes, every slot's at most.
    uint64_t fit = 0;
    if (!wav.empty()) {
        // What the load gate counts for each sample, as the bank adds it up.
        const WavReading reading = read_wav_header(
            ByteSource::of(reinterpret_cast<const uint8_t*>(wav.data()), wav.size()));
        ASSERT_TRUE(reading.outcome.taken()) << reading.outcome.cause;
        const SampleConversion conversion = mixer_conversion(reading.header);
        ASSERT_TRUE(conversion.known) << SDL_GetError();
        const uint64_t held = sample_cost(reading.header, conversion).held;
        const uint64_t slots = static_cast<uint64_t>(sound_count) + (spare == SpareSlotFilled::yes);
        fit = std::min<uint64_t>(kSampleBankMaxSize / held, slots);
    }
    EXPECT_EQ(fit, filled);
    if (c.said.empty()) {
        EXPECT_EQ("", said);
    } else {
        EXPECT_EQ(0u, said.rfind(kListName, 0)) << said;
        EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
        for (const std::string& part : c.said)
            EXPECT_NE(std::string::npos, said.find(part)) << "no \"" << part << "\" in " << said;
    }

    // The bound follows from the limits: the text read whole (at most kKeyLineTextMaxSize + 1
    // bytes, none for a list over the cap), n + 1 slot pointers and at most n + 1 mixer channels
    // for a count n of at most 32767, the samples the bank holds (at most kSampleBankMaxSize by
    // their sizes), one load's passing copy of its file beside them, and SDL's own records.
    const uint64_t slots = static_cast<uint64_t>(sound_count) + 1;
    const uint64_t samples = filled > 0 ? kSampleBankMaxSize + wav.size() : 0;
    const uint64_t bound = (list.size() <= kKeyLineTextMaxSize ? list.size() + 1 : 0) +
                           slots * sizeof(Mix_Chunk*) + slots * kChannelBytes + samples +
                           kLibraryBytes;
    expect_peak_within(peak, bound, "the reading");
}
