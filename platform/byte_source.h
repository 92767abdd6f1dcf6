// The bytes a header reader reads: a file's, through the load gate's open file, or a buffer's
// (the tests and the fuzz target). A reader reads at an offset what it looks at and nothing else,
// so reading a header never holds a file whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

class ByteSource {
public:
    // Reads `count` bytes at `offset` into `into`; false when they could not be read.
    using Reader = std::function<bool(uint64_t offset, uint8_t* into, size_t count)>;

    ByteSource(uint64_t size, Reader reader) : size_(size), reader_(std::move(reader)) {}

    // The `size` bytes at `data`, which outlive the source.
    static ByteSource of(const uint8_t* data, size_t size) {
        return ByteSource(size, [data](uint64_t offset, uint8_t* into, size_t count) {
            std::memcpy(into, data + offset, count);
            return true;
        });
    }

    uint64_t size() const { return size_; }

    // Whether the `count` bytes at `offset` lie within the source.
    bool holds(uint64_t offset, uint64_t count) const {
        return offset <= size_ && count <= size_ - offset;
    }

    // Reads the `count` bytes at `offset`; false when they do not lie within the source or the
    // read fails.
    bool read(uint64_t offset, uint8_t* into, size_t count) const {
        return holds(offset, count) && (count == 0 || reader_(offset, into, count));
    }

private:
    uint64_t size_;
    Reader reader_;
};
