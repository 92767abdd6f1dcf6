#include "platform/load_gate.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/byte_source.h"
#include "platform/gate_copy.h"
#include "platform/loadable_file.h"
#include "platform/rw_byte_source.h"
#include "platform/sample_conversion.h"

namespace {

// What the gate counts: each gated picture with the reference the gate keeps on it, and each
// gated sample, with what it holds.
struct HeldPicture {
    SDL_Surface* surface;
    uint64_t bytes;
};
struct HeldSample {
    Mix_Chunk* sample;
    uint64_t bytes;
};
struct GateTotals {
    std::vector<HeldPicture> pictures;
    uint64_t pictures_held = 0;
    std::vector<HeldSample> samples;
    uint64_t samples_held = 0;
};

// Never destroyed: a game's pictures and samples may outlive every static object (SDL is shut
// down at exit), and what the gate still holds then stays reachable, never a leak.
GateTotals& totals() {
    static GateTotals* const kept = new GateTotals;
    return *kept;
}

unsigned long long as_ull(uint64_t value) {
    return static_cast<unsigned long long>(value);
}

std::string over_total(const char* what, uint64_t would_hold, uint64_t most) {
    return cause_of("the game's %s would hold %llu bytes, more than %llu MiB", what,
                    as_ull(would_hold), as_ull(most >> 20));
}

// A file opened for the gate, read at offsets, closed when it goes.
class OpenedFile {
public:
    explicit OpenedFile(const char* path) : stream_(open_loadable_file(path)) {
        if (stream_ == nullptr)
            return;
        const int end = SDL_RWseek(stream_, 0, RW_SEEK_END);
        // Looked at before it opened (loadable_file); a file that grew since is no data file.
        if (end < 0 || static_cast<uint64_t>(end) > kLoadableFileMaxSize) {
            SDL_SetError("%s", end < 0 ? "cannot seek in it" : "too large for a data file");
            close();
        } else {
            size_ = static_cast<uint64_t>(end);
        }
    }
    ~OpenedFile() { close(); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    bool is_open() const { return stream_ != nullptr; }

    ByteSource source() const { return rw_byte_source(stream_, size_); }

    void close() {
        if (stream_ != nullptr)
            SDL_RWclose(stream_);
        stream_ = nullptr;
    }

private:
    SDL_RWops* stream_;
    uint64_t size_ = 0;
};

GatedPicture picture_refused(GateRefusal refusal, const std::string& cause) {
    SDL_SetError("%s", cause.c_str());
    GatedPicture result;
    result.refusal = refusal;
    return result;
}

GatedSample sample_refused(GateRefusal refusal, const std::string& cause) {
    SDL_SetError("%s", cause.c_str());
    GatedSample result;
    result.refusal = refusal;
    return result;
}

// What the library said when it loaded nothing; a library that says nothing still has a cause.
std::string library_error() {
    const std::string said = SDL_GetError();
    return said.empty() ? "the library did not load it" : said;
}

uint64_t surface_bytes(const SDL_Surface* surface) {
    return static_cast<uint64_t>(surface->pitch) * static_cast<uint64_t>(surface->h) +
           kPictureRecordSize;
}

// Frees the pictures the game has freed, whose only reference left is the gate's, and counts
// them out.
void count_out_freed_pictures() {
    GateTotals& held = totals();
    auto kept = held.pictures.begin();
    for (const HeldPicture& picture : held.pictures) {
        if (picture.surface->refcount <= 1) {
            SDL_FreeSurface(picture.surface);
            held.pictures_held -= picture.bytes;
        } else {
            *kept++ = picture;
        }
    }
    held.pictures.erase(kept, held.pictures.end());
}

void count_in(SDL_Surface* surface, uint64_t bytes) {
    ++surface->refcount;
    totals().pictures.push_back({surface, bytes});
    totals().pictures_held += bytes;
}

// The decoder reads from the copy in memory, and the copy goes once it is decoded.
SDL_Surface* decode_copy(SDL_Surface* (*decode)(SDL_RWops*), const std::vector<uint8_t>& copy) {
    SDL_RWops* stream = SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
    if (stream == nullptr)
        return nullptr;
    SDL_Surface* picture = decode(stream);
    SDL_RWclose(stream);
    return picture;
}

bool decoded_as_read(const SDL_Surface* picture, const PictureHeader& header) {
    return picture->w == header.width && picture->h == header.height &&
           picture->format->BytesPerPixel == header.bytes_per_pixel &&
           static_cast<uint32_t>(picture->pitch) == header.pitch;
}

SDL_Surface* decode_bmp(SDL_RWops* copy) {
    return SDL_LoadBMP_RW(copy, 0);
}

}  // namespace

const PictureDecoders kBmpDecoder = {decode_bmp, nullptr};

// FIX(load-gate): every picture and sample is sized from its header before it loads and refused
// past its bound or its game's total; the library reads a copy of only what was checked.
GatedPicture load_gated_picture(const char* path, const PictureDecoders& decoders) {
    count_out_freed_pictures();
    OpenedFile file(path);
    if (!file.is_open())
        return picture_refused(GateRefusal::not_loadable, SDL_GetError());
    const ByteSource source = file.source();
    const PictureReading reading =
        decoders.png != nullptr ? read_picture_header(source) : read_bmp_header(source);
    if (!reading.outcome.taken())
        return picture_refused(reading.outcome.refusal, reading.outcome.cause);
    const PictureHeader& header = reading.header;
    const uint64_t held = header.surface_size + kPictureRecordSize;
    if (totals().pictures_held + held > kPicturesMaxHeld)
        return picture_refused(
            GateRefusal::over_total,
            over_total("pictures", totals().pictures_held + held, kPicturesMaxHeld));

    std::vector<uint8_t> copy;
    const GateOutcome copied = copy_picture(header, source, copy);
    file.close();
    if (!copied.taken())
        return picture_refused(copied.refusal, copied.cause);
    SDL_ClearError();
    SDL_Surface* picture =
        decode_copy(header.format == PictureFormat::png ? decoders.png : decoders.bmp, copy);
    copy = std::vector<uint8_t>();
    if (picture == nullptr)
        return picture_refused(GateRefusal::library_failed, library_error());
    // FIX(gate-picture-as-read): a surface the library makes other than the header the gate
    // read is freed and refused, so what the gate counts is what the game holds.
    if (!decoded_as_read(picture, header)) {
        const std::string cause = cause_of(
            "the library made %dx%d pixels at %d bytes a pixel of a header that gives "
            "%dx%d at %d",
            picture->w, picture->h, static_cast<int>(picture->format->BytesPerPixel), header.width,
            header.height, header.bytes_per_pixel);
        SDL_FreeSurface(picture);
        return picture_refused(GateRefusal::library_failed, cause);
    }
    count_in(picture, held);
    GatedPicture result;
    result.picture = picture;
    result.held = held;
    return result;
}

SDL_Surface* load_gated_bmp(const char* path) {
    return load_gated_picture(path, kBmpDecoder).picture;
}

void hold_gated_picture(SDL_Surface* kept) {
    if (kept == nullptr)
        return;
    count_out_freed_pictures();
    const std::vector<HeldPicture>& pictures = totals().pictures;
    const bool counted = std::any_of(pictures.begin(), pictures.end(),
                                     [kept](const HeldPicture& p) { return p.surface == kept; });
    if (!counted)
        count_in(kept, surface_bytes(kept));
}

uint64_t gated_pictures_held() {
    count_out_freed_pictures();
    return totals().pictures_held;
}

GatedSample load_gated_sample_within(const char* path, uint64_t room) {
    OpenedFile file(path);
    if (!file.is_open())
        return sample_refused(GateRefusal::not_loadable, SDL_GetError());
    const ByteSource source = file.source();
    const WavReading reading = read_wav_header(source);
    if (!reading.outcome.taken())
        return sample_refused(reading.outcome.refusal, reading.outcome.cause);
    const WavHeader& wav = reading.header;
    const SampleConversion conversion = mixer_conversion(wav);
    if (!conversion.known)
        return sample_refused(GateRefusal::library_failed, SDL_GetError());
    const SampleCost cost = sample_cost(wav, conversion);
    if (cost.load > kSampleLoadMaxSize)
        return sample_refused(
            GateRefusal::too_large,
            cause_of("its load would take %llu bytes, more than the %llu MiB one sample may",
                     as_ull(cost.load), as_ull(kSampleLoadMaxSize >> 20)));
    GateTotals& held = totals();
    if (held.samples_held + cost.held > kSamplesMaxHeld)
        return sample_refused(
            GateRefusal::over_total,
            over_total("samples", held.samples_held + cost.held, kSamplesMaxHeld));
    if (cost.held > room)
        return sample_refused(GateRefusal::over_room,
                              cause_of("it would hold %llu bytes, more than the %llu left to it",
                                       as_ull(cost.held), as_ull(room)));

    std::vector<uint8_t> copy;
    const GateOutcome copied = copy_sample(wav, source, copy);
    file.close();
    if (!copied.taken())
        return sample_refused(copied.refusal, copied.cause);
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromConstMem(copy.data(), static_cast<int>(copy.size()));
    Mix_Chunk* sample = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    copy = std::vector<uint8_t>();
    if (sample == nullptr)
        return sample_refused(GateRefusal::library_failed, library_error());
    held.samples.push_back({sample, cost.held});
    held.samples_held += cost.held;
    GatedSample result;
    result.sample = sample;
    result.held = cost.held;
    return result;
}

Mix_Chunk* load_gated_sample(const char* path) {
    return load_gated_sample_within(path, std::numeric_limits<uint64_t>::max()).sample;
}

void free_gated_sample(Mix_Chunk* sample) {
    if (sample == nullptr)
        return;
    GateTotals& held = totals();
    const auto found = std::find_if(held.samples.begin(), held.samples.end(),
                                    [sample](const HeldSample& s) { return s.sample == sample; });
    if (found != held.samples.end()) {
        held.samples_held -= found->bytes;
        held.samples.erase(found);
    }
    Mix_FreeChunk(sample);
}

uint64_t gated_samples_held() {
    return totals().samples_held;
}
