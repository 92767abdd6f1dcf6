/*
 * Computes CRC-32 a byte at a time from a 256-entry table built at compile time.
 */
#include "platform/crc32.h"

#include <array>

namespace {

// The reflected polynomial of zlib's and PNG's CRC-32.
constexpr uint32_t kPolynomial = 0xedb88320u;

constexpr std::array<uint32_t, 256> crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = crc_table();

}  // namespace

uint32_t crc32_update(uint32_t crc, const uint8_t* data, std::size_t size) {
    // Undoes the previous call's final inversion, so data summed in pieces gives the same value as
    // in one call; 0 becomes all ones.
    uint32_t c = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        c = kCrcTable[(c ^ data[i]) & 0xffu] ^ (c >> 8);
    return ~c;
}
