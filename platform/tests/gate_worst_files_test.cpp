// The worst files a game's folder may hold for the load gate: each claims far more than it
// holds, or sits at one of the gate's bounds or just past it. Each row's loads are held to their
// bound in the sanitizer build (the heap at its peak); the normal build counts no allocations,
// and there each row checks only what the load gave.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gate_fixture.h"
#include "platform/image_gate.h"
#include "platform/load_gate.h"
#include "platform/loadable_file.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"
#include "tests/support/picture_files.h"
#include "tests/support/wav.h"

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kImaAdpcm = 0x11;
// The RIFF header, a 16-byte format chunk and the data chunk's header.
constexpr uint32_t kWavHeadSize = 44;

enum class Loader { bmp, image, sample };

struct WorstFile {
    const char* what;
    void (*make)(const std::string& path);  // called with the row's mixer open
    Loader loader;
    MixerSpec mixer;  // the game's whose samples it stands for
    int loads;        // how many times a game loads it
    GateRefusal refusal;
    const char* cause;  // how SDL's error starts
    uint64_t bound;     // the heap the loads may hold at their peak
};

void PrintTo(const WorstFile& c, std::ostream* os) {
    *os << c.what;
}

// A refused file costs its header's reading: SDL's stream and the cause.
constexpr uint64_t kRefused = kLoadRecordsBound;
constexpr uint64_t kPictureLoad = kPictureLoadMaxSize;
constexpr uint64_t kSampleLoad = kSampleLoadMaxSize + kLoadRecordsBound;

class WorstFiles : public GateTest, public testing::WithParamInterface<WorstFile> {};

TEST_P(WorstFiles, AreRefusedOrLoadWithinTheirBound) {
    const WorstFile& c = GetParam();
    if (c.loader == Loader::sample)
        open_mixer(c.mixer);
    c.make("worst");
    int loaded = 0;
    const size_t peak = allocation_peak([&] {
        for (int i = 0; i < c.loads; ++i) {
            SDL_ClearError();
            GateRefusal refusal = GateRefusal::none;
            if (c.loader == Loader::sample) {
                const GatedSample gated = load_gated_sample_within("worst", kSamplesMaxHeld);
                refusal = gated.refusal;
                loaded += gated.sample != nullptr;
                free_gated_sample(gated.sample);
            } else {
                const GatedPicture gated = load_gated_picture(
                    "worst", c.loader == Loader::bmp ? kBmpDecoder : kBmpAndPngDecoders);
                refusal = gated.refusal;
                loaded += gated.picture != nullptr;
                SDL_FreeSurface(gated.picture);
                gated_pictures_held();
            }
            EXPECT_EQ(c.refusal, refusal) << SDL_GetError();
            EXPECT_EQ(0u, std::string(SDL_GetError()).rfind(c.cause, 0)) << SDL_GetError();
        }
    });
    EXPECT_EQ(c.refusal == GateRefusal::none ? c.loads : 0, loaded);
    expect_peak_within(peak, c.bound, c.what);
}

void write_bmp(const std::string& path, const BmpFile& form) {
    write_file(path, bmp_file(form));
}

// The most compressed data a 1024x1024 picture of 16-bit RGB and alpha may hold: its rows, an
// eighth more and the slack.
constexpr uint64_t kRgba16Rows = 1024 * (1 + 1024 * 8);
constexpr uint64_t kMostRgba16Data = kRgba16Rows + kRgba16Rows / 8 + kPngDataSlack;

// The worst copy a PNG may make: 16-bit RGB and alpha of the most a picture holds, its rows
// stored as they are, its data padded after the stream's end to the most it may take
// (`extra` bytes past it).
void write_worst_png(const std::string& path, uint64_t extra) {
    PngFile form = png_form(1024, 1024, 16, 6);
    form.level = 0;
    form.compressed = png_data(form);
    form.compressed.resize(kMostRgba16Data + extra, '\0');
    form.data_chunk_size = 65536;
    write_file(path, png_file(form));
}

// A WAV whose data chunk claims the rest of a file of the loaders' largest size: a sparse file,
// as an attack makes one.
void write_32_mib_wav(const std::string& path, uint16_t format, uint16_t channels, uint32_t rate,
                      uint16_t bits) {
    const uint32_t data = static_cast<uint32_t>(kLoadableFileMaxSize) - kWavHeadSize;
    const std::string head =
        riff_wave(wav_format_chunk(format, channels, rate, bits) + "data" + le_bytes(data, 4));
    write_file(path, head);
    extend_file(path, kLoadableFileMaxSize);
}

// The most data a sample of `frame` bytes in the open mixer's conversion may hold: its load
// (the copy, the loader's buffer and the converted sound) within kSampleLoadMaxSize.
uint32_t most_data(uint16_t channels, uint32_t rate, uint16_t bits) {
    int mixer_rate = 0, mixer_channels = 0;
    Uint16 mixer_format = 0;
    Mix_QuerySpec(&mixer_rate, &mixer_format, &mixer_channels);
    const Uint16 format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), static_cast<int>(rate),
                      mixer_format, static_cast<Uint8>(mixer_channels), mixer_rate);
    const bool converts = format != mixer_format || channels != mixer_channels ||
                          static_cast<int>(rate) != mixer_rate;
    const uint64_t per_byte = 2 + (converts ? static_cast<uint64_t>(cvt.len_mult) : 0);
    const uint64_t frame = channels * (bits / 8u);
    return static_cast<uint32_t>((kSampleLoadMaxSize - kWavHeadSize) / per_byte / frame * frame);
}

void write_pcm(const std::string& path, uint16_t channels, uint32_t rate, uint16_t bits,
               uint32_t data) {
    write_file(path, pcm_wav(channels, rate, bits, data));
}

const WorstFile worst_files[] = {
    // The files that got through before.
    {"a 200-byte BMP that claims 30000x30000 pixels",
     [](const std::string& path) {
         BmpFile form = bmp_form(30000, 30000, 24);
         form.pixel_bytes = 146;
         write_bmp(path, form);
     },
     Loader::bmp,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 30000x30000 pixels, more than 4096 a side",
     kRefused},
    {"a 300-byte PNG that claims 12000x12000 pixels",
     [](const std::string& path) {
         PngFile form = png_form(12000, 12000, 8, 2);
         form.compressed = std::string(230, '\x78');
         write_file(path, png_file(form));
     },
     Loader::image,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 12000x12000 pixels, more than 4096 a side",
     kRefused},
    {"a whole 8000x8000 PNG of some 190 KB",
     [](const std::string& path) { write_large_png(path, 8000, 8000); },
     Loader::image,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 8000x8000 pixels, more than 4096 a side",
     kRefused},
    {"a 1 KB PCM WAV at 100 Hz", [](const std::string& path) { write_pcm(path, 1, 100, 8, 1000); },
     Loader::sample, kSixteenBitMixer, 1, GateRefusal::not_taken,
     "a rate of 100 Hz, outside 4000 to 192000", kRefused},
    {"a 1 KB PCM WAV at 150 Hz", [](const std::string& path) { write_pcm(path, 2, 150, 16, 1000); },
     Loader::sample, kZorikblastMixer, 1, GateRefusal::not_taken,
     "a rate of 150 Hz, outside 4000 to 192000", kRefused},
    {"a 1 KB PCM WAV of no channel",
     [](const std::string& path) {
         write_file(path, riff_wave(wav_format_chunk(kPcm, 0, 22050, 16) +
                                    riff_chunk("data", std::string(1000, '\0'))));
     },
     Loader::sample, kSixteenBitMixer, 1, GateRefusal::not_taken, "0 channels, not 1, 2, 4 or 6",
     kRefused},
    {"32 MiB of 8-bit mono at 4 kHz against zorikblast's 16-bit stereo at 44100 Hz",
     [](const std::string& path) { write_32_mib_wav(path, kPcm, 1, 4000, 8); }, Loader::sample,
     kZorikblastMixer, 2, GateRefusal::too_large, "its load would take ", kRefused},
    {"32 MiB of 8-bit mono at 4 kHz against a 16-bit stereo mixer at 22050 Hz",
     [](const std::string& path) { write_32_mib_wav(path, kPcm, 1, 4000, 8); }, Loader::sample,
     kSixteenBitMixer, 1, GateRefusal::too_large, "its load would take ", kRefused},
    {"32 MiB of IMA ADPCM",
     [](const std::string& path) { write_32_mib_wav(path, kImaAdpcm, 1, 22050, 4); },
     Loader::sample, kSixteenBitMixer, 1, GateRefusal::not_taken, "not a PCM WAV file (format 17)",
     kRefused},
    {"the 66 KB file whose chunks hide a 64 Hz format, in 8 slots",
     [](const std::string& path) { write_file(path, wav_hiding_a_rate(22050, 64, 66000)); },
     Loader::sample, kBankMixer, 8, GateRefusal::not_taken,
     "no format chunk before its other chunks", kRefused},

    // Pictures at each bound, and just past it.
    {"a BMP of the longest side",
     [](const std::string& path) { write_bmp(path, bmp_form(4096, 1, 32)); },
     Loader::bmp,
     {},
     1,
     GateRefusal::none,
     "",
     kPictureLoad},
    {"a BMP one pixel wider",
     [](const std::string& path) { write_bmp(path, bmp_form(4097, 1, 32)); },
     Loader::bmp,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 4097x1 pixels",
     kRefused},
    {"a 32-bit BMP of the most a picture holds",
     [](const std::string& path) { write_bmp(path, bmp_form(1024, 1024, 32)); },
     Loader::bmp,
     {},
     1,
     GateRefusal::none,
     "",
     kPictureLoad},
    {"a 32-bit BMP one row more",
     [](const std::string& path) { write_bmp(path, bmp_form(1024, 1025, 32)); },
     Loader::bmp,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 1024x1025 pixels holds",
     kRefused},
    {"a BMP of the longest gap before its rows",
     [](const std::string& path) {
         BmpFile form = bmp_form(1024, 1024, 32);
         form.gap = kBmpPixelGapMax;
         write_bmp(path, form);
     },
     Loader::bmp,
     {},
     1,
     GateRefusal::none,
     "",
     kPictureLoad},
    {"a BMP one byte of gap more",
     [](const std::string& path) {
         BmpFile form = bmp_form(1024, 1024, 32);
         form.gap = kBmpPixelGapMax + 1;
         write_bmp(path, form);
     },
     Loader::bmp,
     {},
     1,
     GateRefusal::not_taken,
     "pixel rows 65537 bytes past",
     kRefused},
    {"a PNG of the longest side",
     [](const std::string& path) { write_file(path, png_file(png_form(4096, 1, 8, 6))); },
     Loader::image,
     {},
     1,
     GateRefusal::none,
     "",
     kPictureLoad},
    {"a PNG one pixel wider",
     [](const std::string& path) { write_file(path, png_file(png_form(4097, 1, 8, 6))); },
     Loader::image,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 4097x1 pixels",
     kRefused},
    {"16-bit RGBA of the most a picture holds, stored, with the most data it may take",
     [](const std::string& path) { write_worst_png(path, 0); },
     Loader::image,
     {},
     1,
     GateRefusal::none,
     "",
     kPictureLoad},
    {"the same with one byte of data more",
     [](const std::string& path) { write_worst_png(path, 1); },
     Loader::image,
     {},
     1,
     GateRefusal::not_taken,
     "9442433 bytes of compressed data",
     kRefused},
    {"a PNG one row past the most a picture holds",
     [](const std::string& path) { write_file(path, png_file(png_form(1024, 1025, 8, 6))); },
     Loader::image,
     {},
     1,
     GateRefusal::too_large,
     "a picture of 1024x1025 pixels holds",
     kRefused},

    // Samples at each bound, and just past it.
    {"a sample in the mixer's format whose load takes the most one may",
     [](const std::string& path) { write_pcm(path, 2, 22050, 8, most_data(2, 22050, 8)); },
     Loader::sample, kBankMixer, 1, GateRefusal::none, "", kSampleLoad},
    {"the same one frame longer",
     [](const std::string& path) { write_pcm(path, 2, 22050, 8, most_data(2, 22050, 8) + 2); },
     Loader::sample, kBankMixer, 1, GateRefusal::too_large, "its load would take ", kRefused},
    {"a mono sample the mixer makes stereo, whose load takes the most one may",
     [](const std::string& path) { write_pcm(path, 1, 22050, 16, most_data(1, 22050, 16)); },
     Loader::sample, kSixteenBitMixer, 1, GateRefusal::none, "", kSampleLoad},
    {"the same one frame longer",
     [](const std::string& path) { write_pcm(path, 1, 22050, 16, most_data(1, 22050, 16) + 2); },
     Loader::sample, kSixteenBitMixer, 1, GateRefusal::too_large, "its load would take ", kRefused},
    {"a sample at the lowest rate",
     [](const std::string& path) { write_pcm(path, 1, 4000, 8, 1000); }, Loader::sample,
     kZorikblastMixer, 1, GateRefusal::none, "", kSampleLoad},
    {"a sample just below it", [](const std::string& path) { write_pcm(path, 1, 3999, 8, 1000); },
     Loader::sample, kZorikblastMixer, 1, GateRefusal::not_taken, "a rate of 3999 Hz", kRefused},
    {"a sample at the highest rate",
     [](const std::string& path) { write_pcm(path, 6, 192000, 16, 12000); }, Loader::sample,
     kBankMixer, 1, GateRefusal::none, "", kSampleLoad},
    {"a sample just above it",
     [](const std::string& path) { write_pcm(path, 6, 192001, 16, 12000); }, Loader::sample,
     kBankMixer, 1, GateRefusal::not_taken, "a rate of 192001 Hz", kRefused},
};

INSTANTIATE_TEST_SUITE_P(Rows, WorstFiles, testing::ValuesIn(worst_files));

}  // namespace
