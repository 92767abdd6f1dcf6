// The load gate's header readers and the gate itself on any file. The input is the file; one
// that starts with "%expand\n" stands for a larger one, so a short input reaches the gate's
// bounds (a 4 MiB surface, a sample whose load takes 24 MiB): after that line come segments,
// each a count and a length (4 bytes each, least significant first) and the length's bytes, and
// the file is each segment's bytes that many times, in order, up to 1 MiB (which reaches every
// bound of the readers: a 1-bit BMP of a 4 MiB surface takes 512 KiB).
//
// The picture readers and the WAV reader each read the file from memory and keep their rules:
// an accepted header's sizes are within the bounds and its data lies within the file; the copy
// the gate builds is what the reader described (read again, it gives the same picture or the
// same sample, and a BMP's is the file up to its rows). Then the gate loads the file with the
// real libraries on the dummy drivers (the mixer in the framework's format): what it loads is
// what the reader described, what it refuses the reader refused for the same cause (or the
// library failed on the checked copy, or a bound), a canonical sample copy always loads, and the
// gate holds nothing once the game has freed what it loaded. The gate's own bounds on larger
// files (a sample's 24 MiB load, the loaders' 32 MiB) are its tests' (platform.WorstFiles).
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_support.h"
#include "platform/byte_source.h"
#include "platform/gate_copy.h"
#include "platform/image_gate.h"
#include "platform/load_gate.h"
#include "platform/picture_header.h"
#include "platform/sdl_exit.h"
#include "platform/wav_header.h"

namespace {

StderrCapture* capture = nullptr;

const char kFile[] = "input";
const std::string kExpand = "%expand\n";
constexpr uint64_t kExpandedMaxSize = 1024 * 1024;

uint32_t le32(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

std::string file_of(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (input.compare(0, kExpand.size(), kExpand) != 0)
        return input;
    std::string file;
    size_t at = kExpand.size();
    while (at + 8 <= size && file.size() < kExpandedMaxSize) {
        const uint64_t count = le32(data + at);
        const size_t length = std::min<size_t>(le32(data + at + 4), size - at - 8);
        const std::string piece = input.substr(at + 8, length);
        at += 8 + length;
        if (piece.size() == 1) {
            file.append(std::min<uint64_t>(count, kExpandedMaxSize - file.size()), piece[0]);
            continue;
        }
        for (uint64_t i = 0; i < count && !piece.empty() && file.size() < kExpandedMaxSize; ++i)
            file += piece;
    }
    if (file.size() > kExpandedMaxSize)
        file.resize(kExpandedMaxSize);
    return file;
}

uint64_t row_of(uint64_t bytes) {
    return (bytes + 3) / 4 * 4;
}

// The picture reader's rules, and its copy's; the header when it was taken.
PictureReading check_picture_reading(const std::string& file) {
    const ByteSource source =
        ByteSource::of(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const PictureReading reading = read_picture_header(source);
    if (!reading.outcome.taken()) {
        FUZZ_CHECK(!reading.outcome.cause.empty());
        FUZZ_CHECK(reading.outcome.refusal == GateRefusal::not_taken ||
                   reading.outcome.refusal == GateRefusal::too_large);
        return reading;
    }
    const PictureHeader& h = reading.header;
    FUZZ_CHECK(h.width >= 1 && h.width <= kPictureSideMax);
    FUZZ_CHECK(h.height >= 1 && h.height <= kPictureSideMax);
    FUZZ_CHECK(h.bytes_per_pixel >= 1 && h.bytes_per_pixel <= 4);
    FUZZ_CHECK(h.pitch == row_of(static_cast<uint64_t>(h.width) * h.bytes_per_pixel));
    FUZZ_CHECK(h.surface_size == static_cast<uint64_t>(h.pitch) * h.height);
    FUZZ_CHECK(h.surface_size <= kPictureMaxSize);
    FUZZ_CHECK(h.palette_colours <= 256);
    FUZZ_CHECK(source.holds(h.data.offset, h.data.size));
    if (h.format == PictureFormat::bmp) {
        FUZZ_CHECK(h.copy_size == h.data.offset + h.data.size);
    } else {
        FUZZ_CHECK(h.data_chunks >= 1 && h.compressed_size <= h.data.size);
        // The copy: signature, header, palette, transparency, one data chunk and IEND.
        FUZZ_CHECK(h.copy_size == 33 + h.palette_chunk.size + h.transparency_chunk.size + 12 +
                                      h.compressed_size + 12);
    }
    std::vector<uint8_t> copy;
    const GateOutcome copied = copy_picture(h, source, copy);
    if (!copied.taken()) {
        // Only a data chunk's CRC is checked as it is copied.
        FUZZ_CHECK(h.format == PictureFormat::png && copied.refusal == GateRefusal::not_taken);
        FUZZ_CHECK(copy.empty());
        return reading;
    }
    FUZZ_CHECK(copy.size() == h.copy_size);
    const PictureReading again = read_picture_header(ByteSource::of(copy.data(), copy.size()));
    FUZZ_CHECK(again.outcome.taken() && same_picture(h, again.header));
    if (h.format == PictureFormat::bmp)
        FUZZ_CHECK(std::memcmp(copy.data(), file.data(), copy.size()) == 0);
    return reading;
}

// The WAV reader's rules, and its copy's.
WavReading check_wav_reading(const std::string& file) {
    const ByteSource source =
        ByteSource::of(reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const WavReading reading = read_wav_header(source);
    if (!reading.outcome.taken()) {
        FUZZ_CHECK(reading.outcome.refusal == GateRefusal::not_taken);
        FUZZ_CHECK(!reading.outcome.cause.empty());
        return reading;
    }
    const WavHeader& h = reading.header;
    FUZZ_CHECK(h.bits == 8 || h.bits == 16);
    FUZZ_CHECK(h.channels == 1 || h.channels == 2 || h.channels == 4 || h.channels == 6);
    FUZZ_CHECK(h.rate >= static_cast<uint32_t>(kSampleRateMin) &&
               h.rate <= static_cast<uint32_t>(kSampleRateMax));
    FUZZ_CHECK(h.data_length > 0 && h.data_length % h.frame_size() == 0);
    FUZZ_CHECK(source.holds(h.data_offset, h.data_length));
    std::vector<uint8_t> copy;
    FUZZ_CHECK(copy_sample(h, source, copy).taken());
    FUZZ_CHECK(copy.size() == h.copy_size());
    const WavReading again = read_wav_header(ByteSource::of(copy.data(), copy.size()));
    FUZZ_CHECK(again.outcome.taken());
    FUZZ_CHECK(again.header.channels == h.channels && again.header.rate == h.rate &&
               again.header.bits == h.bits && again.header.data_length == h.data_length);
    FUZZ_CHECK(std::memcmp(copy.data() + again.header.data_offset, file.data() + h.data_offset,
                           h.data_length) == 0);
    return reading;
}

void check_gated_picture(const PictureReading& reading) {
    GatedPicture gated;
    capture->said_by([&] { gated = load_gated_picture(kFile, kBmpAndPngDecoders); });
    if (!reading.outcome.taken()) {
        FUZZ_CHECK(gated.refusal == reading.outcome.refusal);
        FUZZ_CHECK(reading.outcome.cause == SDL_GetError());
        return;
    }
    if (gated.picture == nullptr) {
        // The checked copy's data that does not decode, or a damaged data chunk.
        FUZZ_CHECK(gated.refusal == GateRefusal::library_failed ||
                   gated.refusal == GateRefusal::not_taken);
        return;
    }
    const PictureHeader& h = reading.header;
    FUZZ_CHECK(gated.picture->w == h.width && gated.picture->h == h.height);
    FUZZ_CHECK(gated.picture->format->BytesPerPixel == h.bytes_per_pixel);
    FUZZ_CHECK(static_cast<uint32_t>(gated.picture->pitch) == h.pitch);
    FUZZ_CHECK(gated.held == h.surface_size + kPictureRecordSize);
    FUZZ_CHECK(gated_pictures_held() == gated.held);
    SDL_FreeSurface(gated.picture);
    FUZZ_CHECK(gated_pictures_held() == 0);
}

void check_gated_sample(const WavReading& reading) {
    const GatedSample gated = load_gated_sample_within(kFile, kSamplesMaxHeld);
    if (!reading.outcome.taken()) {
        FUZZ_CHECK(gated.refusal == reading.outcome.refusal);
        FUZZ_CHECK(reading.outcome.cause == SDL_GetError());
        return;
    }
    if (gated.refusal == GateRefusal::too_large) {
        FUZZ_CHECK(gated.sample == nullptr);
        return;
    }
    // A canonical copy of a format the gate takes always loads.
    FUZZ_CHECK(gated.sample != nullptr);
    FUZZ_CHECK(gated.held <= kSamplesMaxHeld);
    FUZZ_CHECK(gated.sample->alen + sizeof(Mix_Chunk) <= gated.held);
    FUZZ_CHECK(gated_samples_held() == gated.held);
    free_gated_sample(gated.sample);
    FUZZ_CHECK(gated_samples_held() == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fuzz_enter_work_folder("gate_headers");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || Mix_OpenAudio(22050, AUDIO_U8, 2, 128) != 0)
        std::abort();
    // The mixer's thread ends before the process does, on either library.
    shut_sdl_down_at_exit();
    capture = new StderrCapture;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = file_of(data, size);
    const PictureReading picture = check_picture_reading(file);
    const WavReading sample = check_wav_reading(file);
    fuzz_write_file(kFile, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    check_gated_picture(picture);
    check_gated_sample(sample);
    return 0;
}
