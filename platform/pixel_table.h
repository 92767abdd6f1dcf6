#pragma once
// A 16-bit screen's pixels in a 32-bit format, through a table of all 65,536 values.

#include <SDL.h>

#include <cstdint>
#include <vector>

// Converts 16-bit pixels of one format to 32-bit pixels of another exactly as SDL's blit does:
// each channel's bits go to the top of its 8 bits with the bits below left 0 (31 red becomes 248,
// not 255), then to the target's place. The target has 8 bits a channel and no alpha.
class PixelTable16To32 {
public:
    PixelTable16To32() = default;
    // The table from `from` (2 bytes a pixel) to the target's channel masks.
    PixelTable16To32(const SDL_PixelFormat& from, uint32_t red_mask, uint32_t green_mask,
                     uint32_t blue_mask);

    uint32_t operator[](uint16_t pixel) const { return table_[pixel]; }

    // The `width` x `height` pixels of `from` (rows `from_pitch` bytes apart) into `to` (rows
    // `to_pitch` bytes apart).
    void convert(const void* from, int from_pitch, void* to, int to_pitch, int width,
                 int height) const;

private:
    std::vector<uint32_t> table_;
};

// True for a mask of 8 consecutive bits, as the target's channels must be.
bool is_eight_bit_channel(uint32_t mask);
