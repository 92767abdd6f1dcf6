// CRC-32 with the polynomial of zlib and PNG: it closes every PNG chunk, over its type and data
// (the load gate checks the chunks it keeps and closes its copy's data chunk with it), and the
// frame benchmark sums a screen's pixels with it.
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 of `size` bytes, continuing from `crc` (0 to start).
uint32_t crc32_update(uint32_t crc, const uint8_t* data, std::size_t size);
