// The CRC-32 that closes every PNG chunk, over its type and data: the gate checks the chunks it
// keeps with it and closes the one data chunk of its copy with it.
#pragma once

#include <cstddef>
#include <cstdint>

class PngCrc {
public:
    void add(const uint8_t* bytes, size_t count);
    uint32_t value() const { return ~state_; }

private:
    uint32_t state_ = 0xffffffffu;
};
