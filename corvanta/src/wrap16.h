// The world's arithmetic: every position, speed and counter is a signed 16-bit number whose sums
// wrap at 16 bits.
#pragma once

#include <cstdint>

// The low 16 bits of `value` as a signed 16-bit number (32767 + 1 gives -32768).
constexpr int16_t wrap16(int64_t value) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint64_t>(value) & 0xFFFFu));
}

constexpr int16_t wrap16_add(int16_t a, int32_t b) {
    return wrap16(static_cast<int64_t>(a) + b);
}
