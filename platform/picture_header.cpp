/*
 * Reads the header of a BMP or PNG through a ByteSource and works out, before anything is decoded,
 * how large a surface the picture takes and which file bytes its decoding needs.
 * read_picture_header picks the reader by signature, and the reader returns at the first fault
 * with a refusal and its cause. Both readers end in size_surface, which relies on sides already
 * checked to be positive and bounded. The PNG reader has to walk the chunks before it can size the
 * surface, because transparency changes the bytes a pixel takes.
 */
#include "platform/picture_header.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/big_endian.h"
#include "platform/crc32.h"
#include "platform/little_endian.h"

namespace {

// SDL pads every surface row to 4 bytes; a BMP pads its rows the same way.
constexpr uint64_t kRowAlign = 4;

// BMP: the file header, then one of four info headers.
constexpr uint64_t kBmpFileHeaderSize = 14;
// The core header has 16-bit sides and its own field offsets; the three longer ones share the
// layout of their first 40 bytes, so one set of offsets reads them all.
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kV4HeaderSize = 108;
constexpr uint32_t kV5HeaderSize = 124;
// Compression codes.
constexpr uint32_t kBmpRgb = 0;
constexpr uint32_t kBmpRle8 = 1;
constexpr uint32_t kBmpRle4 = 2;
constexpr uint32_t kBmpBitFields = 3;
// The red, green and blue masks that follow a 40-byte header with bit fields.
constexpr uint64_t kBmpMasksSize = 12;
// A palette entry: blue, green, red (and a spare byte but in the core header's form).
constexpr uint64_t kCoreColourSize = 3;
constexpr uint64_t kColourSize = 4;

// PNG.
constexpr uint64_t kPngSignatureSize = sizeof kPngSignature;
constexpr uint64_t kChunkHeadSize = kPngChunkHeadSize;
constexpr uint64_t kChunkFrameSize = kPngChunkHeadSize + kPngChunkCrcSize;
constexpr uint32_t kHeaderChunkLength = 13;
// A PNG chunk length is a 32-bit field of which only 31 bits may be used.
constexpr uint64_t kChunkLengthMax = 0x7fffffffu;
constexpr uint64_t kPaletteEntriesMax = 256;
constexpr uint64_t kPaletteEntrySize = 3;
// Colour types.
constexpr uint8_t kGrey = 0;
constexpr uint8_t kRgb = 2;
constexpr uint8_t kPalette = 3;
constexpr uint8_t kGreyAlpha = 4;
constexpr uint8_t kRgbAlpha = 6;
// A fully opaque and a fully transparent palette entry in a tRNS chunk.
constexpr uint8_t kOpaque = 0xff;
constexpr uint8_t kTransparent = 0;
// The transparent colour of a grey and of an RGB picture.
constexpr uint64_t kGreyKeySize = 2;
// Three 16-bit samples, one each for red, green and blue, whatever the picture's depth.
constexpr uint64_t kRgbKeySize = 6;
// A chunk whose type starts with a lower-case letter can be left out; any other the decoder
// must know.
constexpr uint8_t kAncillaryBit = 0x20;

// The header of a refused reading keeps its starting values, so callers must look at the outcome
// before they use it.
PictureReading refused(GateRefusal refusal, std::string cause) {
    PictureReading reading;
    reading.outcome = gate_refused(refusal, std::move(cause));
    return reading;
}

PictureReading not_taken(std::string cause) {
    return refused(GateRefusal::not_taken, std::move(cause));
}

// For a read that fails, as opposed to not_taken, which is for bytes that were read and found
// unfit.
PictureReading unreadable() {
    return refused(GateRefusal::unreadable, "its header cannot be read");
}

PictureReading too_many_sides(int64_t width, int64_t height) {
    return refused(GateRefusal::too_large,
                   cause_of("a picture of %lldx%lld pixels, more than %d a side",
                            static_cast<long long>(width), static_cast<long long>(height),
                            static_cast<int>(kPictureSideMax)));
}

// Rounds up to the next multiple of 4: 15 becomes 18 / 4 * 4 = 16, and 16 stays 16.
uint64_t aligned_row(uint64_t bytes) {
    return (bytes + kRowAlign - 1) / kRowAlign * kRowAlign;
}

// Sets the surface the library makes of the picture; false when it is past kPictureMaxSize.
bool size_surface(PictureHeader& header, int64_t width, int64_t height, int bytes_per_pixel,
                  PictureReading& reading) {
    // Five pixels at 3 bytes are 15 bytes and take a pitch of 16. The sides are bounded by the
    // callers, so the 64-bit products cannot overflow and the sides fit the 32-bit fields below.
    const uint64_t pitch = aligned_row(static_cast<uint64_t>(width) * bytes_per_pixel);
    const uint64_t surface = pitch * static_cast<uint64_t>(height);
    // Both callers pass reading.header as `header`, so assigning a refusal to `reading` resets the
    // header too; nothing may be set in it after that, hence the return.
    if (surface > kPictureMaxSize) {
        reading =
            refused(GateRefusal::too_large,
                    cause_of("a picture of %lldx%lld pixels holds %llu bytes at %d %s a pixel, "
                             "more than %llu MiB",
                             static_cast<long long>(width), static_cast<long long>(height),
                             static_cast<unsigned long long>(surface), bytes_per_pixel,
                             bytes_per_pixel == 1 ? "byte" : "bytes",
                             static_cast<unsigned long long>(kPictureMaxSize >> 20)));
        return false;
    }
    header.width = static_cast<int32_t>(width);
    header.height = static_cast<int32_t>(height);
    header.bytes_per_pixel = bytes_per_pixel;
    header.pitch = static_cast<uint32_t>(pitch);
    header.surface_size = surface;
    return true;
}

// Chunk types have no terminating zero, so exactly 4 bytes are compared; the messages print them
// with %.4s for the same reason.
bool is_type(const uint8_t* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// An unknown colour type is false as well. Once this has passed, the default of png_channels can
// only mean grey or palette, which both store one sample a pixel.
bool valid_png_depth(uint8_t colour, uint8_t depth) {
    switch (colour) {
    case kGrey: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case kPalette: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case kRgb:
    case kGreyAlpha:
    case kRgbAlpha: return depth == 8 || depth == 16;
    default: return false;
    }
}

int png_channels(uint8_t colour) {
    switch (colour) {
    case kRgb: return 3;
    case kGreyAlpha: return 2;
    case kRgbAlpha: return 4;
    default: return 1;
    }
}

// The filtered rows a PNG's compressed data holds: a filter byte and the row's bytes for each
// row, in each of the seven passes of an interlaced picture.
uint64_t filtered_size(uint64_t width, uint64_t height, uint64_t bits_per_pixel, bool interlaced) {
    // Ten pixels of 1 bit take 1 + (10 + 7) / 8 = 3 bytes a row, filter byte included. A pass
    // without columns or rows has no filter bytes either, so it must give 0 and not h * 1.
    const auto rows = [bits_per_pixel](uint64_t w, uint64_t h) {
        return w == 0 || h == 0 ? 0 : h * (1 + (w * bits_per_pixel + 7) / 8);
    };
    if (!interlaced)
        return rows(width, height);
    struct Pass {
        uint64_t x, y, step_x, step_y;
    };
    // The seven Adam7 passes: the first column and row of a pass, then its steps across and down.
    constexpr Pass kPasses[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    uint64_t size = 0;
    for (const Pass& pass : kPasses) {
        // Counts the columns from pass.x on in steps, rounded up; the comparison first keeps the
        // unsigned subtraction from wrapping. An interlaced 5x1 picture at 8 bits has passes of 1,
        // 1, 0, 1, 0, 2 and 0 pixels, so 2 + 2 + 2 + 3 = 9 bytes, against 6 without interlacing.
        const uint64_t w = width > pass.x ? (width - pass.x + pass.step_x - 1) / pass.step_x : 0;
        const uint64_t h = height > pass.y ? (height - pass.y + pass.step_y - 1) / pass.step_y : 0;
        size += rows(w, h);
    }
    return size;
}

// The bytes a pixel of SDL_image's surface takes: it makes palette pictures and grey ones 8-bit
// (palette colours), a grey picture with a transparent grey 16-bit (grey and alpha), RGB 24-bit
// and every picture with alpha 32-bit, as it does a palette picture whose transparency is more
// than one fully transparent colour.
int png_bytes_per_pixel(uint8_t colour, bool has_transparency, const uint8_t* alphas,
                        uint64_t alpha_count) {
    // Only the palette case looks at `alphas`; for grey and RGB the transparency chunk holds a
    // colour, not alphas, and it leaves an RGB surface at 3 bytes.
    switch (colour) {
    case kGrey: return has_transparency ? 2 : 1;
    case kRgb: return 3;
    case kPalette: {
        // Alphas of 255, 0, 255 keep the picture at 1 byte a pixel; 0, 0 or a single 128 make it
        // 4. Palette entries past the end of the chunk are opaque and need no look.
        uint64_t transparent = 0;
        for (uint64_t i = 0; i < alpha_count; ++i) {
            if (alphas[i] == kTransparent)
                ++transparent;
            else if (alphas[i] != kOpaque)
                return 4;
        }
        return transparent > 1 ? 4 : 1;
    }
    default: return 4;
    }
}

// Whether the CRC stored after the chunk at `offset` (its data `length` bytes long) is that of
// its type and data. Only for the small chunks the header reading keeps.
bool chunk_intact(const ByteSource& file, uint64_t offset, uint64_t length) {
    // Room for the largest chunk checked here, a palette of 768 bytes, with its length, type and
    // CRC.
    uint8_t bytes[kChunkFrameSize + kPaletteEntriesMax * kPaletteEntrySize];
    // The size test must come before the read, which would otherwise overrun the buffer. A failed
    // read counts as a damaged chunk.
    if (length + kChunkFrameSize > sizeof bytes ||
        !file.read(offset, bytes, length + kChunkFrameSize))
        return false;
    // The CRC leaves out the 4 length bytes, so it starts at the type. For the 13-byte header
    // chunk it covers bytes 4 to 20 and is stored big-endian at byte 21.
    return crc32_update(0, bytes + 4, length + 4) == read_u32_be(bytes + kChunkHeadSize + length);
}

// What the walk over a PNG's chunks after its header found.
struct PngChunks {
    // The spans take in whole chunks, from the length field through the CRC; a size of 0 means
    // none has been seen.
    FileSpan palette;
    FileSpan transparency;
    uint8_t alphas[kPaletteEntriesMax] = {};
    FileSpan data;
    // Data bytes alone, without the chunks' lengths, types and CRCs, which the `data` span does
    // include.
    uint64_t compressed = 0;
    uint32_t data_chunks = 0;
};

// Checks one palette or transparency chunk of `length` bytes at `offset`; "" when it is taken.
std::string small_chunk_fault(const ByteSource& file, const uint8_t* type, uint64_t offset,
                              uint64_t length, uint8_t colour, PngChunks& chunks) {
    // Palette and transparency must stand before the first data chunk, as a decoder needs them
    // before it makes pixels.
    if (chunks.data_chunks > 0)
        return cause_of("a %.4s chunk after the data", reinterpret_cast<const char*>(type));
    if (is_type(type, "PLTE")) {
        if (chunks.palette.size > 0)
            return "a second palette";
        // An RGB picture may carry a palette, as a suggestion for displays with few colours, so
        // only the grey types are refused.
        if (colour == kGrey || colour == kGreyAlpha)
            return "a palette in a grey PNG";
        if (length == 0 || length % kPaletteEntrySize != 0 ||
            length > kPaletteEntriesMax * kPaletteEntrySize)
            return cause_of("a palette chunk of length %llu, not 3 to 768 in threes",
                            static_cast<unsigned long long>(length));
        if (!chunk_intact(file, offset, length))
            return "a damaged palette chunk (its CRC)";
        chunks.palette = {offset, length + kChunkFrameSize};
        return "";
    }
    // tRNS
    if (chunks.transparency.size > 0)
        return "a second transparency chunk";
    // A palette span of 60 bytes holds (60 - 12) / 3 = 16 entries, so at most 16 alphas fit it.
    // With no palette seen yet this is 0, which refuses a transparency chunk that comes before its
    // palette.
    const uint64_t palette_entries =
        chunks.palette.size > 0 ? (chunks.palette.size - kChunkFrameSize) / kPaletteEntrySize : 0;
    // The two colour types with an alpha channel match none of these, so a transparency chunk in
    // them is refused.
    const bool fits = (colour == kGrey && length == kGreyKeySize) ||
                      (colour == kRgb && length == kRgbKeySize) ||
                      (colour == kPalette && length > 0 && length <= palette_entries);
    if (!fits)
        return cause_of("a transparency chunk that does not fit colour type %u (length %llu)",
                        static_cast<unsigned>(colour), static_cast<unsigned long long>(length));
    if (!chunk_intact(file, offset, length))
        return "a damaged transparency chunk (its CRC)";
    // `length` is at most the palette's entry count, itself at most 256, so it fits `alphas`.
    if (colour == kPalette && !file.read(offset + kChunkHeadSize, chunks.alphas, length))
        return "its transparency cannot be read";
    chunks.transparency = {offset, length + kChunkFrameSize};
    return "";
}

// Walks the chunks from `position` to IEND (or the file's end); "" when every one is taken.
std::string walk_png_chunks(const ByteSource& file, uint64_t position, uint8_t colour,
                            PngChunks& chunks) {
    // Set by the first other chunk after the data; a data chunk found later is then refused, since
    // the data has to be one unbroken run.
    bool data_ended = false;
    // The header chunk was the first.
    for (uint32_t count = 2; position < file.size(); ++count) {
        uint8_t head[kChunkHeadSize];
        // Asking for the 8 bytes first tells a file that ends inside a chunk from a read that
        // fails.
        if (!file.holds(position, sizeof head))
            return "a chunk cut short";
        if (!file.read(position, head, sizeof head))
            return "its chunks cannot be read";
        // Counted before the type is looked at, so IEND and chunks that will be left out count
        // too. This bounds the walk over a file made of a great many tiny chunks.
        if (count > kPngChunksMax)
            return cause_of("more than %lu chunks", static_cast<unsigned long>(kPngChunksMax));
        const uint64_t length = read_u32_be(head);
        const uint8_t* type = head + 4;
        // The whole chunk, CRC included, must lie in the file before its type is acted on. That
        // also keeps `position` from passing the file's size when it moves on.
        if (length > kChunkLengthMax || !file.holds(position, length + kChunkFrameSize))
            return "a chunk runs past the end of the file";
        if (is_type(type, "IEND"))
            break;
        if (is_type(type, "IDAT")) {
            if (data_ended)
                return "data chunks apart from each other";
            // The span starts at the first data chunk's length field.
            if (chunks.data_chunks++ == 0)
                chunks.data.offset = position;
            // Stretches the span to the end of this chunk. Chunks of 100 and 50 bytes give a span
            // of 112 + 62 = 174 bytes and 150 compressed ones.
            chunks.data.size = position + length + kChunkFrameSize - chunks.data.offset;
            chunks.compressed += length;
        } else if (is_type(type, "PLTE") || is_type(type, "tRNS")) {
            std::string fault = small_chunk_fault(file, type, position, length, colour, chunks);
            if (!fault.empty())
                return fault;
        } else if (is_type(type, "IHDR")) {
            return "a second header chunk";
        } else if ((type[0] & kAncillaryBit) == 0) {
            // Case is one bit: 'a' is 0x61 and has it, 'A' is 0x41 and has not.
            return cause_of("a chunk \"%.4s\" that must be known to be read",
                            reinterpret_cast<const char*>(type));
        }
        // Any other chunk can be left out, and the copy leaves it out.
        if (chunks.data_chunks > 0 && !is_type(type, "IDAT"))
            data_ended = true;
        // At least 12 bytes on, even for an empty chunk, so the loop must end.
        position += length + kChunkFrameSize;
    }
    // Reached from IEND and from a file that stops after a whole chunk without one; both need
    // these last checks. Bytes after IEND are not looked at.
    if (chunks.data_chunks == 0)
        return "no image data";
    if (colour == kPalette && chunks.palette.size == 0)
        return "palette colours without a palette";
    return "";
}

}  // namespace

PictureReading read_bmp_header(const ByteSource& file) {
    // Large enough for the longest form, 14 + 124 = 138 bytes. A small picture's whole file can be
    // shorter than that, so the checks below go by how much was read.
    uint8_t head[kBmpFileHeaderSize + kV5HeaderSize] = {};
    const uint64_t got = std::min<uint64_t>(file.size(), sizeof head);
    if (!file.read(0, head, got))
        return unreadable();
    if (got < 2 || head[0] != 'B' || head[1] != 'M')
        return not_taken("not a BMP picture");
    // 18 bytes reach just past the info header's size field, which decides how many more are
    // needed.
    if (got < kBmpFileHeaderSize + 4)
        return not_taken("a BMP header cut short");
    const uint32_t info_size = read_u32_le(head + 14);
    if (info_size != kCoreHeaderSize && info_size != kInfoHeaderSize &&
        info_size != kV4HeaderSize && info_size != kV5HeaderSize)
        return not_taken(cause_of("a BMP header of %lu bytes, not 12, 40, 108 or 124",
                                  static_cast<unsigned long>(info_size)));
    // Only now is the full length known: 26 bytes for the core form, 54 for the 40-byte one. Later
    // reads of `info` rely on this.
    if (got < kBmpFileHeaderSize + info_size)
        return not_taken("a BMP header cut short");

    const uint8_t* info = head + kBmpFileHeaderSize;
    const bool core = info_size == kCoreHeaderSize;
    const uint32_t pixel_offset = read_u32_le(head + 10);
    // The core header's sides are unsigned 16-bit values, so only the longer forms can state a
    // negative one.
    const int64_t width = core ? read_u16_le(info + 4) : read_i32_le(info + 4);
    // Negative: top-down rows. 64 bits, so that the lowest 32-bit value has a height too.
    const int64_t stated_height = core ? read_u16_le(info + 6) : read_i32_le(info + 8);
    const int64_t height = stated_height < 0 ? -stated_height : stated_height;
    const uint16_t bits = core ? read_u16_le(info + 10) : read_u16_le(info + 14);
    // The core header has no fields for compression or a colour count; it is uncompressed, and 0
    // colours stands for a full palette below.
    const uint32_t compression = core ? kBmpRgb : read_u32_le(info + 16);
    const uint32_t colours_used = core ? 0 : read_u32_le(info + 32);

    if (width <= 0 || height == 0)
        return not_taken(cause_of("a BMP %lld pixels wide and %lld high",
                                  static_cast<long long>(width),
                                  static_cast<long long>(stated_height)));
    // Comes before any size is multiplied out, so that the products further down stay small.
    if (width > kPictureSideMax || height > kPictureSideMax)
        return too_many_sides(width, height);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return not_taken(
            cause_of("%u bits a pixel, not 1, 4, 8, 16, 24 or 32", static_cast<unsigned>(bits)));
    // FIX(gate-bmp-run-lengths): the classic library refuses a run-length compressed BMP and
    // the compatibility library decodes it: the gate refuses it on both.
    if (compression == kBmpRle8 || compression == kBmpRle4)
        return not_taken("a run-length compressed BMP, which the classic library does not read");
    if (compression == kBmpBitFields && bits != 16 && bits != 32)
        return not_taken(
            cause_of("bit fields for %u bits a pixel, not 16 or 32", static_cast<unsigned>(bits)));
    if (compression != kBmpRgb && compression != kBmpBitFields)
        return not_taken(
            cause_of("a BMP of compression %lu", static_cast<unsigned long>(compression)));

    PictureReading reading;
    PictureHeader& header = reading.header;
    header.format = PictureFormat::bmp;
    if (bits <= 8) {
        // FIX(gate-bmp-palette-count): the classic library reads as many palette colours as
        // the header says into a palette of 256.
        const uint32_t most = 1u << bits;
        // At 4 bits the most is 16: a count of 17 is refused, and a count of 0 means all 16.
        if (colours_used > most)
            return not_taken(cause_of("%lu palette colours for %u bits a pixel, more than %lu",
                                      static_cast<unsigned long>(colours_used),
                                      static_cast<unsigned>(bits),
                                      static_cast<unsigned long>(most)));
        header.palette_colours = colours_used > 0 ? colours_used : most;
    }
    // Pixels of 1 and 4 bits are widened to a byte each in the surface, so its pitch is not the
    // file's row length, which is worked out separately below.
    if (!size_surface(header, width, height, bits <= 8 ? 1 : bits / 8, reading))
        return reading;

    // Only the 40-byte header has its masks after it; the 108- and 124-byte ones hold them inside,
    // where adding 12 would count them twice.
    const uint64_t masks =
        info_size == kInfoHeaderSize && compression == kBmpBitFields ? kBmpMasksSize : 0;
    // With 256 colours this is 14 + 40 + 1024 = 1078 for the 40-byte header, and 14 + 12 + 768 =
    // 794 for the core one.
    const uint64_t palette_end = kBmpFileHeaderSize + info_size + masks +
                                 header.palette_colours * (core ? kCoreColourSize : kColourSize);
    // This test must stay ahead of the next one, whose unsigned subtraction would wrap for a
    // smaller offset.
    if (pixel_offset < palette_end)
        return not_taken(
            cause_of("pixel rows at byte %lu, inside its first %llu bytes of header "
                     "and palette",
                     static_cast<unsigned long>(pixel_offset),
                     static_cast<unsigned long long>(palette_end)));
    if (pixel_offset - palette_end > kBmpPixelGapMax)
        return not_taken(
            cause_of("pixel rows %llu bytes past its header and palette, more than %llu",
                     static_cast<unsigned long long>(pixel_offset - palette_end),
                     static_cast<unsigned long long>(kBmpPixelGapMax)));
    // Ten pixels of 4 bits are 5 bytes, padded to 8 in the file, while their surface row takes 12.
    const uint64_t row = aligned_row((static_cast<uint64_t>(width) * bits + 7) / 8);
    header.data = {pixel_offset, row * static_cast<uint64_t>(height)};
    // The last row's padding has to be there too: a file that leaves it off is refused.
    if (!file.holds(header.data.offset, header.data.size))
        return not_taken("its pixel rows run past the end of the file");
    // Counts from the file's first byte through the last pixel row, any gap included, so the pixel
    // offset in the header can stay as it is. Bytes after the rows are not counted.
    header.copy_size = header.data.offset + header.data.size;
    return reading;
}

PictureReading read_png_header(const ByteSource& file) {
    // The signature and the IHDR chunk.
    constexpr uint64_t kHeaderChunkOffset = kPngSignatureSize;
    // 8 + 12 + 13 = 33 bytes, the same in any PNG that can be taken.
    constexpr uint64_t kStartSize = kHeaderChunkOffset + kChunkFrameSize + kHeaderChunkLength;
    uint8_t start[kStartSize] = {};
    const uint64_t got = std::min<uint64_t>(file.size(), sizeof start);
    if (!file.read(0, start, got))
        return unreadable();
    if (got < kPngSignatureSize || std::memcmp(start, kPngSignature, kPngSignatureSize) != 0)
        return not_taken("not a PNG picture");
    const uint8_t* chunk = start + kHeaderChunkOffset;
    // The length test has to come first, as the other two look at bytes a shorter file did not
    // fill.
    if (got < kStartSize || read_u32_be(chunk) != kHeaderChunkLength || !is_type(chunk + 4, "IHDR"))
        return not_taken("a PNG that does not start with its header chunk");
    // The fields are used only after the CRC has matched, so a damaged size is reported as damage
    // and not as an odd size.
    if (!chunk_intact(file, kHeaderChunkOffset, kHeaderChunkLength))
        return not_taken("a damaged header chunk (its CRC)");
    const uint8_t* fields = chunk + kChunkHeadSize;
    const uint64_t width = read_u32_be(fields);
    const uint64_t height = read_u32_be(fields + 4);
    const uint8_t depth = fields[8], colour = fields[9];
    const uint8_t compression = fields[10], filter = fields[11], interlace = fields[12];
    if (width == 0 || height == 0)
        return not_taken(cause_of("a PNG %llu pixels wide and %llu high",
                                  static_cast<unsigned long long>(width),
                                  static_cast<unsigned long long>(height)));
    // Compared unsigned, so a side of 2^31 or more is caught here as well and cannot turn negative
    // in the later casts.
    if (width > static_cast<uint64_t>(kPictureSideMax) ||
        height > static_cast<uint64_t>(kPictureSideMax))
        return too_many_sides(static_cast<int64_t>(width), static_cast<int64_t>(height));
    if (!valid_png_depth(colour, depth))
        return not_taken(cause_of("colour type %u at %u bits, not a valid pair",
                                  static_cast<unsigned>(colour), static_cast<unsigned>(depth)));
    if (compression != 0 || filter != 0 || interlace > 1)
        return not_taken("an unknown compression, filter or interlace method");

    PngChunks chunks;
    // The walk needs a valid colour type, as that decides which palette and transparency chunks
    // fit.
    const std::string fault = walk_png_chunks(file, kStartSize, colour, chunks);
    if (!fault.empty())
        return not_taken(fault);

    PictureReading reading;
    PictureHeader& header = reading.header;
    header.format = PictureFormat::png;
    // For grey and RGB this is the 2 or 6 bytes of the transparent colour, not a count of alphas;
    // png_bytes_per_pixel ignores it there.
    const uint64_t alpha_count =
        chunks.transparency.size > 0 ? chunks.transparency.size - kChunkFrameSize : 0;
    const int bytes_per_pixel =
        png_bytes_per_pixel(colour, chunks.transparency.size > 0, chunks.alphas, alpha_count);
    if (!size_surface(header, static_cast<int64_t>(width), static_cast<int64_t>(height),
                      bytes_per_pixel, reading))
        return reading;
    // Counted from the file's own channels and depth, not the surface's: an 8-bit RGB picture of
    // 100x100 has 100 * (1 + 300) = 30100 bytes of filtered rows.
    const uint64_t filtered = filtered_size(
        width, height, static_cast<uint64_t>(png_channels(colour)) * depth, interlace == 1);
    // Data that does not compress grows a little, so there is room for an eighth more and a fixed
    // slack: 30100 + 3762 = 33862 bytes, plus kPngDataSlack.
    const uint64_t most_compressed = filtered + filtered / 8 + kPngDataSlack;
    if (chunks.compressed > most_compressed)
        return not_taken(cause_of("%llu bytes of compressed data, more than the %llu its rows need",
                                  static_cast<unsigned long long>(chunks.compressed),
                                  static_cast<unsigned long long>(most_compressed)));
    header.palette_colours =
        chunks.palette.size > 0
            ? static_cast<uint32_t>((chunks.palette.size - kChunkFrameSize) / kPaletteEntrySize)
            : 0;
    header.data = chunks.data;
    // Kept apart from the span because the copy joins the data in one chunk: 150 bytes from two
    // chunks, without palette or transparency, need 33 + 12 + 150 + 12 = 207 bytes.
    header.compressed_size = chunks.compressed;
    header.data_chunks = chunks.data_chunks;
    header.header_chunk = {kHeaderChunkOffset, kChunkFrameSize + kHeaderChunkLength};
    header.palette_chunk = chunks.palette;
    header.transparency_chunk = chunks.transparency;
    // The signature, the header, palette and transparency chunks, one data chunk and IEND.
    header.copy_size = kStartSize + chunks.palette.size + chunks.transparency.size +
                       kChunkFrameSize + chunks.compressed + kChunkFrameSize;
    return reading;
}

PictureReading read_picture_header(const ByteSource& file) {
    uint8_t signature[kPngSignatureSize] = {};
    const uint64_t got = std::min<uint64_t>(file.size(), sizeof signature);
    if (!file.read(0, signature, got))
        return unreadable();
    // Two bytes are enough to choose the BMP reader, so a very short file gets that reader's own
    // cause, a header cut short.
    if (got >= 2 && signature[0] == 'B' && signature[1] == 'M')
        return read_bmp_header(file);
    // Needs the whole signature: a file with only its first bytes is neither format.
    if (got == kPngSignatureSize && std::memcmp(signature, kPngSignature, got) == 0)
        return read_png_header(file);
    return not_taken("not a BMP or PNG picture");
}

bool same_picture(const PictureHeader& a, const PictureHeader& b) {
    // Compares what the decoder will make and the amount of compressed data, not where things lie.
    // File offsets, the number of data chunks and the copy's size are left out, so a PNG still
    // equals its copy after chunks were joined or dropped.
    return a.format == b.format && a.width == b.width && a.height == b.height &&
           a.bytes_per_pixel == b.bytes_per_pixel && a.pitch == b.pitch &&
           a.surface_size == b.surface_size && a.palette_colours == b.palette_colours &&
           a.compressed_size == b.compressed_size;
}
