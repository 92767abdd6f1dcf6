/*
 * Builds, in a buffer sized once from an already checked header, the bytes a decoder will read. A
 * PNG or WAV copy is put together piece by piece, with a write position that moves past each part,
 * while a BMP is read in one stretch. copy_picture then parses its finished copy again and
 * compares the two headers; copy_sample has no such pass, as it writes its header from the checked
 * fields. A failure on the way empties the buffer, so the outcome has to be looked at before the
 * copy is used.
 */
#include "platform/gate_copy.h"

#include <cstring>

#include "platform/big_endian.h"
#include "platform/crc32.h"
#include "platform/little_endian.h"

namespace {

constexpr uint64_t kChunkHeadSize = kPngChunkHeadSize;
constexpr uint64_t kCrcSize = kPngChunkCrcSize;
// With no data in it, this chunk is the same in every PNG, CRC included, so it is written whole
// and not read from the file.
constexpr uint8_t kEndChunk[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
constexpr uint32_t kFormatChunkSize = 16;

GateOutcome failed(std::vector<uint8_t>& copy, GateRefusal refusal, const char* cause) {
    // clear alone would keep the capacity, so shrink_to_fit asks for the memory back as well.
    copy.clear();
    copy.shrink_to_fit();
    return gate_refused(refusal, cause);
}

GateOutcome unreadable(std::vector<uint8_t>& copy) {
    return failed(copy, GateRefusal::unreadable, "it cannot be read whole");
}

// Appends the bytes of `span` to the copy at `at`.
bool copy_span(const ByteSource& file, const FileSpan& span, std::vector<uint8_t>& copy,
               uint64_t& at) {
    if (!file.read(span.offset, copy.data() + at, span.size))
        return false;
    at += span.size;
    return true;
}

// The run of IDAT chunks as one chunk at `at`: each chunk's data checked against its CRC.
GateOutcome copy_png_data(const PictureHeader& header, const ByteSource& file,
                          std::vector<uint8_t>& copy, uint64_t& at) {
    uint8_t* const head = copy.data() + at;
    write_u32_be(head, static_cast<uint32_t>(header.compressed_size));
    std::memcpy(head + 4, "IDAT", 4);
    // A PNG chunk's CRC covers its type and data but not its length, so the joined chunk's CRC
    // starts from these four letters.
    uint32_t whole = crc32_update(0, head + 4, 4);
    at += kChunkHeadSize;
    uint64_t copied = 0;
    uint64_t position = header.data.offset;
    for (uint32_t chunk = 0; chunk < header.data_chunks; ++chunk) {
        uint8_t frame[kChunkHeadSize];
        if (!file.read(position, frame, sizeof frame))
            return unreadable(copy);
        const uint64_t length = read_u32_be(frame);
        // copied never passes compressed_size, so the subtraction cannot wrap: with 100 in all and
        // 60 copied, a length of 40 fits and 41 is refused before its data is read into the copy.
        if (std::memcmp(frame + 4, "IDAT", 4) != 0 || length > header.compressed_size - copied)
            return failed(copy, GateRefusal::unreadable, "it changed while it was read");
        uint8_t stored[kCrcSize];
        if (!file.read(position + kChunkHeadSize, copy.data() + at, length) ||
            !file.read(position + kChunkHeadSize + length, stored, sizeof stored))
            return unreadable(copy);
        // Computed over the bytes already in the copy, so what is checked is what the decoder
        // gets.
        const uint32_t crc = crc32_update(crc32_update(0, frame + 4, 4), copy.data() + at, length);
        if (crc != read_u32_be(stored))
            return failed(copy, GateRefusal::not_taken, "a damaged data chunk (its CRC)");
        whole = crc32_update(whole, copy.data() + at, length);
        at += length;
        copied += length;
        // A chunk at 100 with 50 bytes of data takes 8 + 50 + 4 bytes, so the next is read at 162.
        position += kChunkHeadSize + length + kCrcSize;
    }
    // Lengths that each fit may still add up to too little, and the head written above already
    // promises compressed_size bytes.
    if (copied != header.compressed_size)
        return failed(copy, GateRefusal::unreadable, "it changed while it was read");
    write_u32_be(copy.data() + at, whole);
    at += kCrcSize;
    return GateOutcome{};
}

GateOutcome copy_png(const PictureHeader& header, const ByteSource& file,
                     std::vector<uint8_t>& copy) {
    uint64_t at = 0;
    std::memcpy(copy.data(), kPngSignature, sizeof kPngSignature);
    at += sizeof kPngSignature;
    if (!copy_span(file, header.header_chunk, copy, at) ||
        !copy_span(file, header.palette_chunk, copy, at) ||
        !copy_span(file, header.transparency_chunk, copy, at))
        return unreadable(copy);
    const GateOutcome data = copy_png_data(header, file, copy, at);
    if (!data.taken())
        return data;
    std::memcpy(copy.data() + at, kEndChunk, sizeof kEndChunk);
    return GateOutcome{};
}

}  // namespace

// FIX(gate-copies): guards against a library reading a header the gate did not read: it reads a
// copy of only the checked header and data, never the file.
GateOutcome copy_picture(const PictureHeader& header, const ByteSource& file,
                         std::vector<uint8_t>& copy) {
    copy.assign(header.copy_size, 0);
    GateOutcome outcome;
    if (header.format == PictureFormat::png)
        outcome = copy_png(header, file, copy);
    else if (!file.read(0, copy.data(), copy.size()))
        outcome = unreadable(copy);
    if (!outcome.taken())
        return outcome;
    // What the library will read is the header the gate checked: the file cannot have changed
    // between the reading and the copy.
    const PictureReading again = read_picture_header(ByteSource::of(copy.data(), copy.size()));
    if (!again.outcome.taken() || !same_picture(header, again.header))
        return failed(copy, GateRefusal::unreadable, "it changed while it was read");
    return outcome;
}

GateOutcome copy_sample(const WavHeader& header, const ByteSource& file,
                        std::vector<uint8_t>& copy) {
    copy.assign(header.copy_size(), 0);
    uint8_t* at = copy.data();
    const auto put_id = [&at](const char* id) {
        std::memcpy(at, id, 4);
        at += 4;
    };
    const auto put_u32 = [&at](uint32_t value) {
        write_u32_le(at, value);
        at += 4;
    };
    const auto put_u16 = [&at](uint16_t value) {
        write_u16_le(at, value);
        at += 2;
    };
    put_id("RIFF");
    // RIFF counts what follows this field, so the id and the size itself are left out: a copy of
    // 1044 bytes stores 1036.
    put_u32(static_cast<uint32_t>(copy.size() - 8));
    put_id("WAVE");
    put_id("fmt ");
    put_u32(kFormatChunkSize);
    put_u16(kWavPcmFormat);
    put_u16(header.channels);
    put_u32(header.rate);
    // Bytes a second: a rate of 22050 with frames of 4 bytes gives 88200.
    put_u32(header.rate * header.frame_size());
    put_u16(header.frame_size());
    put_u16(header.bits);
    put_id("data");
    put_u32(static_cast<uint32_t>(header.data_length));
    if (!file.read(header.data_offset, at, header.data_length))
        return unreadable(copy);
    return GateOutcome{};
}
