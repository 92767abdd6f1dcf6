/*
 * Builds BMP and PNG files as byte strings from the fields of a form, computing sizes, offsets and
 * pixel data where the form does not set them. A BMP is put together as file header, info header,
 * masks, palette, gap and rows; a PNG as a signature and chunks, its rows compressed and cut into
 * IDAT pieces. BMP numbers go through le_bytes, PNG's big-endian ones through be32.
 * write_large_png compresses row by row and passes the finished stream to png_file in the form.
 */
#include "tests/support/picture_files.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/wav.h"

namespace {

constexpr uint32_t kBmpFileHeaderSize = 14;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

// Most significant byte first: 258 gives the bytes 0, 0, 1, 2.
std::string be32(uint32_t value) {
    std::string out;
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
}

// Samples per pixel for a colour type. Grey and palette pictures have one, and so does a type PNG
// does not define, so rows can still be made for it.
uint32_t png_channels(uint8_t colour) {
    switch (colour) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

std::string compressed(const std::string& raw, int level) {
    // compressBound gives the largest size the output can need; compress2 then writes the real
    // size back into `size`, and the resize below trims to it.
    uLongf size = compressBound(raw.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&out[0]), &size,
                  reinterpret_cast<const Bytef*>(raw.data()), raw.size(), level) != Z_OK) {
        std::fprintf(stderr, "zlib cannot compress the test picture\n");
        std::abort();
    }
    out.resize(size);
    return out;
}

std::string png_header_chunk(const PngFile& form) {
    return png_chunk(
        "IHDR", be32(form.width) + be32(form.height) +
                    std::string{static_cast<char>(form.depth), static_cast<char>(form.colour), 0, 0,
                                static_cast<char>(form.interlace)});
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

}  // namespace

BmpFile bmp_form(int32_t width, int32_t height, uint16_t bits, uint32_t info_size) {
    BmpFile form;
    form.info_size = info_size;
    form.width = width;
    form.height = height;
    form.bits = bits;
    return form;
}

PngFile png_form(uint32_t width, uint32_t height, uint8_t depth, uint8_t colour) {
    PngFile form;
    form.width = width;
    form.height = height;
    form.depth = depth;
    form.colour = colour;
    return form;
}

uint64_t bmp_rows_size(const BmpFile& form) {
    // Rounds a row up to whole 32-bit words: 5 pixels at 8 bits are 40 bits, (40 + 31) / 32 = 2
    // words, so 8 bytes.
    const uint64_t row = (static_cast<uint64_t>(form.width) * form.bits + 31) / 32 * 4;
    // Widened before the sign changes, because the lowest int32_t has no positive counterpart.
    const int64_t rows = form.height < 0 ? -static_cast<int64_t>(form.height) : form.height;
    return row * static_cast<uint64_t>(rows);
}

std::string bmp_file(const BmpFile& form) {
    const bool core = form.info_size == kCoreHeaderSize;
    std::string info;
    if (core) {
        // The core header has two bytes each for width and height, and no fields for compression
        // or colours used.
        info = le_bytes(form.info_size, 4) + le_bytes(static_cast<uint32_t>(form.width), 2) +
               le_bytes(static_cast<uint32_t>(form.height), 2) + le_bytes(1, 2) +
               le_bytes(form.bits, 2);
    } else {
        info = le_bytes(form.info_size, 4) + le_bytes(static_cast<uint32_t>(form.width), 4) +
               le_bytes(static_cast<uint32_t>(form.height), 4) + le_bytes(1, 2) +
               le_bytes(form.bits, 2) + le_bytes(form.compression, 4) +
               le_bytes(static_cast<uint32_t>(bmp_rows_size(form)), 4) + le_bytes(2835, 4) +
               le_bytes(2835, 4) + le_bytes(form.colours_used, 4) + le_bytes(0, 4);
        // A v4 or v5 header holds the masks itself, then its colour space.
        for (size_t i = 0; form.info_size > kInfoHeaderSize && i < 4; ++i)
            info += le_bytes(i < form.masks.size() ? form.masks[i] : 0, 4);
        // Zeros fill the rest: the fields and masks take 40 + 16 = 56 bytes, so a 108-byte header
        // gets 52 more. Nothing is cut for an info_size below 40, which still gets all 40 bytes of
        // fields.
        if (form.info_size > info.size())
            info += std::string(form.info_size - info.size(), '\0');
    }
    // A 40-byte header has no room for masks, so they follow it, as many as the form lists.
    if (form.info_size == kInfoHeaderSize && form.compression == kBitFields)
        for (uint32_t mask : form.masks)
            info += le_bytes(mask, 4);
    // An explicit count wins, even 0. Otherwise pictures of up to 8 bits get the header's count,
    // or the full 2^bits when that is 0 (16 at 4 bits), and deeper ones get no palette.
    uint64_t colours = 0;
    if (form.palette_entries >= 0)
        colours = static_cast<uint64_t>(form.palette_entries);
    else if (form.bits <= 8)
        colours = form.colours_used > 0 ? form.colours_used : 1u << form.bits;
    std::string palette;
    for (uint64_t i = 0; i < colours; ++i) {
        // Entry 2, for example, becomes the bytes 74, 181, 2, with a fourth zero byte except after
        // a core header.
        const char c = static_cast<char>(i * 37);
        palette += std::string{c, static_cast<char>(255 - c), static_cast<char>(i)};
        if (!core)
            palette.push_back('\0');
    }
    // For an 8-bit picture with a 40-byte header, full palette and no gap this is 14 + 40 + 1024 =
    // 1078.
    const uint64_t offset = form.pixel_offset >= 0
                                ? static_cast<uint64_t>(form.pixel_offset)
                                : kBmpFileHeaderSize + info.size() + palette.size() + form.gap;
    const uint64_t rows_size =
        form.pixel_bytes >= 0 ? static_cast<uint64_t>(form.pixel_bytes) : bmp_rows_size(form);
    // Byte values within the smallest palette of the picture's depth.
    const uint32_t values =
        form.bits <= 8 ? (colours > 0 ? static_cast<uint32_t>(colours) : 1) : 256;
    std::string rows(rows_size, '\0');
    // Below 8 bits one byte packs several pixels, so 0 keeps each of them at index 0. Otherwise
    // the pattern wraps at `values`: with 256, byte 37 is 259 % 256 = 3.
    for (uint64_t i = 0; i < rows_size; ++i)
        rows[i] = static_cast<char>(form.bits < 8 ? 0 : (i * 7) % values);
    std::string body = info + palette + std::string(form.gap, '\0');
    // The size field counts up to the end of the rows and leaves out `after`.
    std::string file = "BM" + le_bytes(static_cast<uint32_t>(offset + rows_size), 4) +
                       le_bytes(0, 4) + le_bytes(static_cast<uint32_t>(offset), 4) + body;
    // The rows follow the header and palette at the offset the header gives, or right after
    // them where it gives one inside them.
    if (file.size() < offset)
        file += std::string(offset - file.size(), '\0');
    return file + rows + form.after;
}

std::string png_chunk(const std::string& type, const std::string& data) {
    // The CRC covers type and data together, while the length counts the data alone.
    const std::string typed = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return be32(static_cast<uint32_t>(data.size())) + typed + be32(static_cast<uint32_t>(crc));
}

std::string png_rows(const PngFile& form) {
    const uint64_t bits = static_cast<uint64_t>(png_channels(form.colour)) * form.depth;
    struct Pass {
        uint32_t x, y, step_x, step_y;
    };
    // Each pass gives its first column and row and the steps between its pixels. A picture without
    // interlacing is a single pass over every pixel; the seven others are PNG's Adam7 order.
    const std::vector<Pass> passes =
        form.interlace == 0
            ? std::vector<Pass>{{0, 0, 1, 1}}
            : std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string raw;
    for (const Pass& pass : passes) {
        // Counts the pass's columns, rounding up: width 5 from column 4 in steps of 8 gives (5 - 4
        // + 7) / 8 = 1. The comparison keeps the unsigned subtraction from wrapping when the
        // picture ends before the pass starts.
        const uint64_t w =
            form.width > pass.x ? (form.width - pass.x + pass.step_x - 1) / pass.step_x : 0;
        const uint64_t h =
            form.height > pass.y ? (form.height - pass.y + pass.step_y - 1) / pass.step_y : 0;
        // A pass without columns has no rows in the stream, so not even its filter bytes may be
        // written.
        if (w == 0)
            continue;
        // Pixels are packed and the last byte filled up: 5 pixels at 1 bit take 1 byte, at 8-bit
        // RGB 15.
        const uint64_t row = (w * bits + 7) / 8;
        for (uint64_t y = 0; y < h; ++y) {
            raw.push_back('\0');
            for (uint64_t x = 0; x < row; ++x)
                // Palette pictures' values stay at index 0 or 1, within the smallest palette.
                raw.push_back(static_cast<char>(form.colour == 3 ? 0 : (x * 13 + y * 5) & 0xff));
        }
    }
    return raw;
}

std::string png_data(const PngFile& form) {
    return form.compressed.empty() ? compressed(png_rows(form), form.level) : form.compressed;
}

std::string png_file(const PngFile& form) {
    const std::string data = png_data(form);
    std::string file = kPngSignature + png_header_chunk(form);
    if (!form.palette.empty())
        file += png_chunk("PLTE", form.palette);
    if (!form.transparency.empty())
        file += png_chunk("tRNS", form.transparency);
    file += form.before_data;
    const size_t piece = form.data_chunk_size > 0 ? form.data_chunk_size : data.size();
    // Writes at least one IDAT. 20000 bytes in pieces of 8192 make chunks of 8192, 8192 and 3616;
    // a piece of 0 would never move `at` on, hence the break.
    for (size_t at = 0; at < data.size() || at == 0; at += piece) {
        file += png_chunk("IDAT", data.substr(at, piece));
        if (piece == 0)
            break;
    }
    file += form.after_data;
    if (form.end)
        file += png_chunk("IEND", "");
    return file;
}

void write_large_png(const std::string& path, uint32_t width, uint32_t height) {
    PngFile form = png_form(width, height, 8, 2);
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        std::abort();
    // One filter byte and three bytes a pixel, all zero, so this one row serves for the whole
    // picture.
    const std::string row(1 + static_cast<size_t>(width) * 3, '\0');
    std::string data;
    std::string out(1 << 16, '\0');
    for (uint32_t y = 0; y < height; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream; until then zlib may hold back output to compress
        // across rows.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean more is waiting, so deflate runs again until it leaves
        // room. By then it has taken in the whole row, and on the last row it has also ended the
        // stream.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            data.append(out, 0, out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    // With this set, png_file uses the stream as it is and never builds the unpacked rows in
    // memory.
    form.compressed = data;
    form.data_chunk_size = 8192;
    std::ofstream file(path, std::ios::binary);
    file << png_file(form);
    if (!file)
        std::abort();
}
