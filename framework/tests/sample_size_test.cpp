/*
 * Checks the memory size that wav_sample_size predicts for a WAV file before the mixer loads it,
 * and the error it leaves when it refuses one. Each case builds a file in memory, writes it to a
 * temporary directory and passes the open stream to the function. For an accepted file the same
 * stream then goes to the real mixer, whose result must fit in the prediction. The mixer has to be
 * open first, because its output format decides how much a sample grows.
 */
#include "framework/sample_size.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"

namespace {

// 1000 bytes of data after `format`.
std::string wav_of(const std::string& format) {
    return riff_wave(format + riff_chunk("data", std::string(1000, '\x80')));
}

struct SizeCase {
    const char* what;
    std::string file;
    uint64_t multiplier;  // what the mixer's conversion makes of it; 0: not sized
    const char* cause;    // SDL's error when it is not sized
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.what;
}

class SampleSize : public testing::TestWithParam<SizeCase> {
protected:
    // The framework's bank mixes unsigned 8-bit stereo at 22050 Hz.
    void SetUp() override {
        // The multipliers in the table hold for this output format only: with mono output, for
        // instance, a mono file would no longer double. A failure here skips the test body.
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_U8, 2, 128)) << SDL_GetError();
    }
    void TearDown() override { Mix_CloseAudio(); }

    TempDir dir_{TempDir::Mode::enter};
};

TEST_P(SampleSize, OfWhatTheBankTakesAndWhyTheRestIsNot) {
    const SizeCase& c = GetParam();
    write_file("sample.wav", c.file);
    SDL_RWops* file = SDL_RWFromFile("sample.wav", "rb");
    ASSERT_NE(nullptr, file);
    // SDL keeps its last error until it is replaced, so an older message could otherwise pass for
    // the cause checked below.
    SDL_ClearError();
    // The leading colons are needed: inside the test the plain name means the fixture class, not
    // the framework's result type.
    const ::SampleSize size = wav_sample_size(file);
    // The stream is handed back at its start, for the loader.
    EXPECT_EQ(0, SDL_RWtell(file));
    EXPECT_EQ(c.multiplier > 0, size.sized);
    if (c.multiplier > 0) {
        // The prediction scales the whole file, headers included, and adds the chunk structure.
        // For the mono case, 1000 data bytes become 2000 in stereo, and the doubled headers leave
        // some room above that.
        EXPECT_EQ(c.file.size() * c.multiplier + sizeof(Mix_Chunk), size.held);
        // What the mixer holds of it is no more.
        Mix_Chunk* sample = Mix_LoadWAV_RW(file, 0);
        // The 0 passed to the loader keeps the stream open, so the close at the end is the only
        // one on either path.
        ASSERT_NE(nullptr, sample) << SDL_GetError();
        EXPECT_LE(sample->alen + sizeof(Mix_Chunk), size.held);
        Mix_FreeChunk(sample);
    } else {
        EXPECT_STREQ(c.cause, SDL_GetError());
    }
    SDL_RWclose(file);
}

// The format chunk and `count` others before the data.
std::string many_chunks(int count) {
    // The format chunk counts towards the limit too, so a count of kSampleChunksBeforeData - 1
    // reaches it exactly and one more is refused. The format is mono at the mixer's rate, hence
    // the multiplier 2.
    std::string chunks = wav_format_chunk(1, 1, 22050, 8);
    for (int i = 0; i < count; ++i)
        chunks += riff_chunk("junk", "..");  // SDL 1.2's loader fails on an empty chunk
    return riff_wave(chunks + riff_chunk("data", std::string(100, '\x80')));
}

// Growth multiplies: mono at 4000 Hz takes 2 for stereo and 2 twice for the rate, which makes 8.
// Shrinking is not credited: 16-bit stereo at 44100 Hz ends up near a quarter of its size but
// keeps 1. The declared length 0xfffffff0 would wrap a 32-bit sum, since adding 16 already gives
// 0, and it must still be found too long. 256 channels become 0 when cut to one byte.
const SizeCase size_cases[] = {
    {"stereo 8-bit at the mixer's rate", wav_of(wav_format_chunk(1, 2, 22050, 8)), 1, ""},
    {"mono: twice its size in stereo", wav_of(wav_format_chunk(1, 1, 22050, 8)), 2, ""},
    {"16-bit stereo at twice the rate", wav_of(wav_format_chunk(1, 2, 44100, 16)), 1, ""},
    // Made stereo, then doubled twice in rate.
    {"mono at 4000 Hz", wav_of(wav_format_chunk(1, 1, 4000, 8)), 8, ""},
    {"six channels at the highest rate", wav_of(wav_format_chunk(1, 6, 192000, 16)), 1, ""},
    {"a fact and a LIST chunk before the format, another before the data",
     riff_wave(riff_chunk("fact", le_bytes(1000, 4)) + riff_chunk("LIST", "INFO") +
               wav_format_chunk(1, 2, 22050, 8) + riff_chunk("cue ", le_bytes(0, 4)) +
               riff_chunk("data", std::string(1000, '\x80'))),
     1, ""},
    {"the most chunks before the data", many_chunks(kSampleChunksBeforeData - 1), 2, ""},
    {"one chunk more", many_chunks(kSampleChunksBeforeData), 0, "too many chunks before its data"},
    {"no RIFF header", "FORM" + wav_of(wav_format_chunk(1, 1, 22050, 8)).substr(4), 0,
     "not a RIFF WAVE file"},
    {"an empty file", "", 0, "not a RIFF WAVE file"},
    {"ADPCM data", wav_of(wav_format_chunk(2, 1, 22050, 4)), 0, "not a PCM WAV file (format 2)"},
    {"24-bit samples", wav_of(wav_format_chunk(1, 1, 22050, 24)), 0,
     "not 8- or 16-bit samples (24 bits)"},
    {"three channels", wav_of(wav_format_chunk(1, 3, 22050, 8)), 0, "3 channels, not 1, 2, 4 or 6"},
    {"256 channels, none as SDL 1.2 reads them", wav_of(wav_format_chunk(1, 256, 22050, 8)), 0,
     "256 channels, not 1, 2, 4 or 6"},
    {"1 Hz", wav_of(wav_format_chunk(1, 1, 1, 8)), 0, "a rate of 1 Hz, outside 4000 to 192000"},
    {"just below the lowest rate", wav_of(wav_format_chunk(1, 1, 3999, 8)), 0,
     "a rate of 3999 Hz, outside 4000 to 192000"},
    {"just above the highest rate", wav_of(wav_format_chunk(1, 1, 192001, 8)), 0,
     "a rate of 192001 Hz, outside 4000 to 192000"},
    {"a data chunk that says it holds 4 GiB",
     riff_wave(wav_format_chunk(1, 1, 22050, 8) + "data" + le_bytes(0xfffffff0u, 4) +
               std::string(100, 'x')),
     0, "a chunk runs past the end of the file"},
    {"a file cut in its data", wav_of(wav_format_chunk(1, 1, 22050, 8)).substr(0, 500), 0,
     "a chunk runs past the end of the file"},
    {"a format chunk of 14 bytes", riff_wave(riff_chunk("fmt ", std::string(14, '\1'))), 0,
     "a format chunk too short"},
    {"data before the format",
     riff_wave(riff_chunk("data", std::string(10, '\x80')) + wav_format_chunk(1, 1, 22050, 8)), 0,
     "no format chunk before its other chunks"},
    {"no data chunk", riff_wave(wav_format_chunk(1, 1, 22050, 8)), 0, "no data chunk"},
    {"no chunk at all", riff_wave(""), 0, "no format chunk"},
};

// Each row runs as its own test, with the mixer opened and closed around it.
INSTANTIATE_TEST_SUITE_P(Cases, SampleSize, testing::ValuesIn(size_cases));

}  // namespace
