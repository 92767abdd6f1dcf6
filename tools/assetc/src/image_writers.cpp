/*
 * Encodes pictures into byte vectors, as BMP in three depths or as PNG. Each BMP encoder starts
 * from shared headers, whose sizes are computed up front, and then appends its rows from the
 * bottom up, padded to the stride. Canvas pixels pass through flatten_pixel with the key colour,
 * while the 8-bit encoder takes ready palette indices. PNG output goes through libpng, whose
 * callbacks append to the result and whose errors come back by longjmp and leave as ValueError.
 */
#include "image_writers.h"

#include <png.h>

#include "little_endian.h"
#include "scene.h"
#include "source_error.h"

namespace assetc {

namespace {

// These two are values of the header's compression field.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
// The 16-bit layout: five bits of red, six of green, five of blue, red highest.
constexpr uint32_t kRed565 = 0xF800;
constexpr uint32_t kGreen565 = 0x07E0;
constexpr uint32_t kBlue565 = 0x001F;

// File header and BITMAPINFOHEADER for an uncompressed picture; with `masks` (BI_BITFIELDS) the
// three channel masks follow the header.
std::vector<uint8_t> bmp_headers(int width, int height, int bits, uint32_t palette_entries,
                                 const uint32_t* masks = nullptr) {
    // The sizes must agree with what the encoders append later. A 3 x 2 picture in 24 bits has a
    // stride of 12, so 24 image bytes after 54 header bytes, 78 in all.
    uint32_t image_size = uint32_t(bmp_row_stride(width, bits)) * uint32_t(height);
    // Where the pixels start: 14 + 40 + 1024 = 1078 with a full palette, 66 with masks.
    uint32_t offset = 14 + 40 + palette_entries * 4 + (masks != nullptr ? 12 : 0);
    std::vector<uint8_t> out;
    out.reserve(offset + image_size);
    // The fields follow in file order, each appended at its fixed width; adding or moving one
    // shifts everything behind it.
    out.push_back('B');
    out.push_back('M');
    put32(out, offset + image_size);
    put32(out, 0);  // reserved
    put32(out, offset);
    put32(out, 40);
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));  // positive: rows stored bottom-up
    put16(out, 1);                 // planes
    put16(out, uint32_t(bits));
    put32(out, masks != nullptr ? kBiBitfields : kBiRgb);
    put32(out, image_size);
    put32(out, 2835);  // 72 dots per inch
    put32(out, 2835);
    put32(out, palette_entries);
    put32(out, 0);  // all colours important
    if (masks != nullptr) {
        for (int i = 0; i < 3; ++i)
            put32(out, masks[i]);
    }
    return out;
}

// A colour in the 16-bit layout: each channel's top bits, as a conversion of the 24-bit colour to
// that layout takes them.
uint16_t pack565(Rgba c) {
    // The low bits are cut off, not rounded: (255, 128, 0) becomes 31, 32, 0, packed as 0xFC00.
    return uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3);
}

}  // namespace

int bmp_row_stride(int width, int bits_per_pixel) {
    // Rounds the row's bits up to whole 32-bit words: three pixels of 24 bits are 72 bits, so
    // three words or 12 bytes.
    return ((width * bits_per_pixel + 31) / 32) * 4;
}

std::vector<uint8_t> encode_bmp8(const std::vector<uint8_t>& indices, int width, int height,
                                 const Palette& palette) {
    std::vector<uint8_t> out = bmp_headers(width, height, 8, 256);
    for (const Rgba& c : palette.entries) {
        // Palette entries are stored blue first, with a reserved zero as the fourth byte.
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    int stride = bmp_row_stride(width, 8);
    for (int y = height - 1; y >= 0; --y) {
        // Copies one row of indices as it is; `indices` must hold width * height bytes, or the
        // range runs past its end.
        out.insert(out.end(), indices.begin() + long(y) * width,
                   indices.begin() + long(y + 1) * width);
        // The padding brings the row to its stride: a width of 5 gets 3 zero bytes.
        out.insert(out.end(), size_t(stride - width), 0);
    }
    return out;
}

std::vector<uint8_t> encode_bmp24(const Canvas& canvas, Rgba key) {
    int width = canvas.width(), height = canvas.height();
    std::vector<uint8_t> out = bmp_headers(width, height, 24, 0);
    int stride = bmp_row_stride(width, 24);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = flatten_pixel(canvas.get(x, y), key);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        out.insert(out.end(), size_t(stride - width * 3), 0);
    }
    return out;
}

std::vector<uint8_t> encode_bmp565(const Canvas& canvas, Rgba key, bool keyed) {
    const uint32_t masks[3] = {kRed565, kGreen565, kBlue565};
    int width = canvas.width(), height = canvas.height();
    std::vector<uint8_t> out = bmp_headers(width, height, 16, 0, masks);
    int stride = bmp_row_stride(width, 16);
    // The key is packed the same way as the pixels, so that the comparison below happens in 16
    // bits.
    const uint16_t key_value = pack565(key);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = flatten_pixel(canvas.get(x, y), key);
            const uint16_t value = pack565(c);
            // In 24 bits only the key itself is transparent; here every colour that shares its
            // 16-bit value would be.
            if (keyed && value == key_value && (c.r != key.r || c.g != key.g || c.b != key.b)) {
                throw ValueError("the opaque pixel (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ") would read as the key colour in 16 bits");
            }
            put16(out, value);
        }
        // A row of odd width needs two bytes of padding, an even one none.
        out.insert(out.end(), size_t(stride - width * 2), 0);
    }
    return out;
}

namespace {

// libpng calls this with each piece of output; the io pointer is the result vector set in
// encode_png.
void png_append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The output is in memory, so there is nothing to flush.
void png_flush_nothing(png_structp) {}

void png_fail(png_structp png, png_const_charp message) {
    // The message is copied into encode_png's string, so it can still be read after the jump.
    auto* text = static_cast<std::string*>(png_get_error_ptr(png));
    *text = message;
    // An error handler must not return to libpng; this lands at the setjmp in encode_png.
    png_longjmp(png, 1);
}

void png_ignore_warning(png_structp, png_const_charp) {}

}  // namespace

std::vector<uint8_t> encode_png(const Canvas& canvas, Rgba key) {
    int width = canvas.width(), height = canvas.height();
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = flatten_pixel(canvas.get(x, y), key);
            // The picture is flattened to packed RGB in full first, since libpng takes pointers to
            // finished rows.
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    }
    std::vector<uint8_t> out;
    std::string error;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, png_fail, png_ignore_warning);
    if (!png)
        throw ValueError("libpng cannot start");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        // There is no info struct yet, so just the write struct is freed.
        png_destroy_write_struct(&png, nullptr);
        throw ValueError("libpng cannot start");
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    // The row pointers point into `rgb`, which must stay unchanged in size until the image is
    // written.
    for (int y = 0; y < height; ++y)
        rows[y] = &rgb[size_t(y) * width * 3];
    // libpng reports errors by longjmp: nothing with a destructor is created after this point.
    if (setjmp(png_jmpbuf(png))) {
        // Reached after a jump from png_fail; both libpng structs are freed before the exception
        // leaves.
        png_destroy_write_struct(&png, &info);
        throw ValueError("PNG encoding failed: " + error);
    }
    // The order matters to libpng: output function, picture header and compression level come
    // before png_write_info, then the rows, then the end.
    png_set_write_fn(png, &out, png_append, png_flush_nothing);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace assetc
