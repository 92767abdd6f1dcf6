// The picture encoders, byte by byte: BMP headers, bottom-up rows and their padding, PNG chunks.
#include <gtest/gtest.h>

#include <cstring>

#include "image_writers.h"
#include "scene.h"
#include "source_error.h"

using namespace assetc;

namespace {

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

}  // namespace

TEST(BmpRows, StrideIsPaddedToFourBytes) {
    struct Case {
        int width, bits, stride;
    } cases[] = {{1, 8, 4},     {3, 8, 4},     {4, 8, 4},  {5, 8, 8},  {7, 8, 8},
                 {320, 8, 320}, {321, 8, 324}, {1, 24, 4}, {2, 24, 8}, {3, 24, 12},
                 {5, 24, 16},   {4, 24, 12},   {1, 16, 4}, {2, 16, 4}, {3, 16, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(c.stride, bmp_row_stride(c.width, c.bits)) << c.width << "x" << c.bits;
}

TEST(Bmp8, HeaderPaletteAndBottomUpPaddedRows) {
    Palette p;
    p.entries[7] = opaque(1, 2, 3);
    // 3 x 2 picture, odd width: each row carries one byte of padding.
    std::vector<uint8_t> indices = {1, 2, 3, 4, 5, 6};
    std::vector<uint8_t> b = encode_bmp8(indices, 3, 2, p);
    const size_t offset = 14 + 40 + 1024;
    ASSERT_EQ(offset + 8, b.size());
    EXPECT_EQ('B', b[0]);
    EXPECT_EQ('M', b[1]);
    EXPECT_EQ(b.size(), u32(b, 2));
    EXPECT_EQ(offset, u32(b, 10));
    EXPECT_EQ(40u, u32(b, 14));
    EXPECT_EQ(3u, u32(b, 18));
    EXPECT_EQ(2u, u32(b, 22));  // positive height: bottom-up
    EXPECT_EQ(8, u16(b, 28));
    EXPECT_EQ(0u, u32(b, 30));  // BI_RGB
    EXPECT_EQ(8u, u32(b, 34));
    EXPECT_EQ(256u, u32(b, 46));
    // Palette entries are blue, green, red, zero.
    EXPECT_EQ(3, b[54 + 7 * 4 + 0]);
    EXPECT_EQ(2, b[54 + 7 * 4 + 1]);
    EXPECT_EQ(1, b[54 + 7 * 4 + 2]);
    EXPECT_EQ(0, b[54 + 7 * 4 + 3]);
    // The bottom row comes first.
    std::vector<uint8_t> pixels(b.begin() + offset, b.end());
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 6, 0, 1, 2, 3, 0}), pixels);
}

TEST(Bmp24, KeyForTransparentPixelsAndPaddedRows) {
    Canvas c(5, 1);
    c.set(0, 0, opaque(10, 20, 30));
    c.set(1, 0, Rgba{40, 50, 60, 127});  // less than half opaque: the key
    c.set(2, 0, Rgba{40, 50, 60, 128});
    std::vector<uint8_t> b = encode_bmp24(c, opaque(255, 0, 255));
    ASSERT_EQ(54u + 16u, b.size());
    EXPECT_EQ(24, u16(b, 28));
    EXPECT_EQ(0u, u32(b, 46));
    std::vector<uint8_t> row(b.begin() + 54, b.end());
    EXPECT_EQ(
        (std::vector<uint8_t>{30, 20, 10, 255, 0, 255, 60, 50, 40, 255, 0, 255, 255, 0, 255, 0}),
        row);
}

TEST(Bmp565, BitfieldsHeaderTopBitsOfEachChannelAndTheKey) {
    Canvas c(3, 2);
    c.set(0, 0, opaque(255, 255, 255));
    c.set(1, 0, opaque(0x8f, 0x47, 0x21));  // 10001 010001 00100
    c.set(2, 0, Rgba{1, 2, 3, 0});          // transparent: the key
    c.set(0, 1, opaque(7, 3, 7));           // below every channel's lowest kept bit: black
    c.set(1, 1, opaque(255, 0, 255));       // the key colour itself reads as the key
    c.set(2, 1, opaque(8, 4, 8));
    std::vector<uint8_t> b = encode_bmp565(c, opaque(255, 0, 255));
    const uint32_t offset = 14 + 40 + 12;
    ASSERT_EQ(offset + 2u * 8u, b.size());
    EXPECT_EQ(offset, u32(b, 10));
    EXPECT_EQ(3u, u32(b, 18));
    EXPECT_EQ(2u, u32(b, 22));
    EXPECT_EQ(16, u16(b, 28));
    EXPECT_EQ(3u, u32(b, 30));  // BI_BITFIELDS
    EXPECT_EQ(16u, u32(b, 34));
    EXPECT_EQ(0xF800u, u32(b, 54));
    EXPECT_EQ(0x07E0u, u32(b, 58));
    EXPECT_EQ(0x001Fu, u32(b, 62));
    // The bottom row first, each padded to 8 bytes.
    EXPECT_EQ(0x0000, u16(b, offset));
    EXPECT_EQ(0xF81F, u16(b, offset + 2));
    EXPECT_EQ(0x0821, u16(b, offset + 4));
    EXPECT_EQ(0, u16(b, offset + 6));
    EXPECT_EQ(0xFFFF, u16(b, offset + 8));
    EXPECT_EQ(0x8A24, u16(b, offset + 10));
    EXPECT_EQ(0xF81F, u16(b, offset + 12));
}

TEST(Bmp565, AnOpaqueColourThatWouldReadAsTheKeyIsAnError) {
    Canvas c(2, 1);
    c.set(0, 0, opaque(10, 10, 10));
    c.set(1, 0, opaque(250, 3, 249));  // 5-6-5: 0xF81F, magenta's value
    try {
        encode_bmp565(c, opaque(255, 0, 255));
        FAIL() << "no error";
    } catch (const ValueError& e) {
        EXPECT_NE(nullptr, std::strstr(e.what(), "(1, 0)")) << e.what();
    }
    // A picture drawn without a key may hold that colour.
    std::vector<uint8_t> b = encode_bmp565(c, opaque(255, 0, 255), false);
    EXPECT_EQ(0xF81F, u16(b, 14 + 40 + 12 + 2));
}

TEST(Png, RgbWithoutTimeChunkAndDeterministic) {
    Canvas c(7, 3);
    c.fill(opaque(1, 2, 3));
    c.set(6, 2, kTransparent);
    std::vector<uint8_t> a = encode_png(c, opaque(0, 0, 0));
    std::vector<uint8_t> b = encode_png(c, opaque(0, 0, 0));
    EXPECT_EQ(a, b);
    ASSERT_GT(a.size(), 33u);
    EXPECT_EQ(0, std::memcmp(a.data(), "\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(0, std::memcmp(a.data() + 12, "IHDR", 4));
    EXPECT_EQ(8, a[24]);  // bit depth
    EXPECT_EQ(2, a[25]);  // colour type RGB, no alpha
    const std::string text(a.begin(), a.end());
    EXPECT_EQ(std::string::npos, text.find("tIME"));
    EXPECT_EQ(std::string::npos, text.find("tEXt"));
}
