#include "platform/little_endian.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// What `write` puts into a field of `width` bytes against `expected`, with a guard byte after the
// field that it may not touch.
template <typename Write>
void expect_written(const uint8_t* expected, int width, Write write) {
    uint8_t out[5] = {0xaa, 0xaa, 0xaa, 0xaa, 0xaa};
    write(out);
    for (int i = 0; i < width; ++i)
        EXPECT_EQ(expected[i], out[i]) << "byte " << i;
    EXPECT_EQ(0xaa, out[width]) << "the byte after the field";
}

// Each value against its bytes both ways; the signed cases are the ones whose top bit a careless
// shift or sign extension breaks.
TEST(LittleEndian, SixteenBitValuesAndTheirBytes) {
    struct Case {
        uint8_t bytes[2];
        uint16_t unsigned_value;
        int16_t signed_value;
    };
    const Case cases[] = {
        {{0x00, 0x00}, 0, 0},         {{0x34, 0x12}, 0x1234, 0x1234},
        {{0xff, 0x7f}, 32767, 32767}, {{0x00, 0x80}, 0x8000, -32768},
        {{0xfe, 0xff}, 0xfffe, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unsigned_value);
        EXPECT_EQ(c.unsigned_value, read_u16_le(c.bytes));
        EXPECT_EQ(c.signed_value, read_i16_le(c.bytes));
        expect_written(c.bytes, 2, [&](uint8_t* out) { write_u16_le(out, c.unsigned_value); });
        expect_written(c.bytes, 2, [&](uint8_t* out) { write_i16_le(out, c.signed_value); });
    }
}

TEST(LittleEndian, ThirtyTwoBitValuesAndTheirBytes) {
    struct Case {
        uint8_t bytes[4];
        uint32_t unsigned_value;
        int32_t signed_value;
    };
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, 0, 0},
        {{0x78, 0x56, 0x34, 0x12}, 0x12345678u, 0x12345678},
        {{0xa0, 0x86, 0x01, 0x00}, 100000u, 100000},
        {{0xff, 0xff, 0xff, 0x7f}, 0x7fffffffu, INT32_MAX},
        {{0x00, 0x00, 0x00, 0x80}, 0x80000000u, INT32_MIN},
        {{0xff, 0xff, 0xff, 0xff}, 0xffffffffu, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unsigned_value);
        EXPECT_EQ(c.unsigned_value, read_u32_le(c.bytes));
        EXPECT_EQ(c.signed_value, read_i32_le(c.bytes));
        expect_written(c.bytes, 4, [&](uint8_t* out) { write_u32_le(out, c.unsigned_value); });
        expect_written(c.bytes, 4, [&](uint8_t* out) { write_i32_le(out, c.signed_value); });
    }
}

}  // namespace
