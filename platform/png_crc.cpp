/*
 * Computes a CRC-32 a byte at a time from a table built at compile time, keeping its state between
 * calls.
 */
#include "platform/png_crc.h"

#include <array>

namespace {

// The reflected polynomial of PNG's (and zlib's) CRC-32.
constexpr uint32_t kPolynomial = 0xedb88320u;

constexpr std::array<uint32_t, 256> crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        // Entry n is n after eight bit steps, which add then does in one lookup.
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = crc_table();

}  // namespace

void PngCrc::add(const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        state_ = kCrcTable[(state_ ^ bytes[i]) & 0xffu] ^ (state_ >> 8);
}
