// The byte order of every table file the games keep: least significant byte first, whatever the
// machine, so a file reads the same wherever it was written. Signed values are stored as their
// two's-complement bits.
#pragma once

#include <cstdint>

inline uint16_t read_u16_le(const uint8_t* at) {
    return static_cast<uint16_t>(at[0] | at[1] << 8);
}

inline uint32_t read_u32_le(const uint8_t* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

inline int16_t read_i16_le(const uint8_t* at) {
    return static_cast<int16_t>(read_u16_le(at));
}

inline int32_t read_i32_le(const uint8_t* at) {
    return static_cast<int32_t>(read_u32_le(at));
}

inline void write_u16_le(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

inline void write_u32_le(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void write_i16_le(uint8_t* at, int16_t value) {
    write_u16_le(at, static_cast<uint16_t>(value));
}

inline void write_i32_le(uint8_t* at, int32_t value) {
    write_u32_le(at, static_cast<uint32_t>(value));
}
