// Little-endian byte writing for the file formats that store their numbers low byte first
// (BMP and WAV headers).
#pragma once

#include <cstdint>
#include <vector>

namespace assetc {

inline void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace assetc
