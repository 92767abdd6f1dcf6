/*
 * Turns 16-bit pixels into 32-bit ones by looking each up in a table of 65,536 entries. The
 * constructor does the channel arithmetic once for every possible value, so convert only walks
 * rows and reads entries. A default-constructed table is empty, so one built from a format must
 * replace it before any lookup.
 */
#include "platform/pixel_table.h"

namespace {

constexpr int kTableSize = 1 << 16;

// Counts the zero bits below the lowest set bit: 0xFF00 gives 8. The test for zero keeps an empty
// mask from looping for ever.
int lowest_bit(uint32_t mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// One channel of a 16-bit pixel as 8 bits, the way SDL's blit widens it: shifted up, not filled.
uint32_t widened(uint16_t pixel, uint32_t mask, Uint8 shift, Uint8 loss) {
    return static_cast<uint32_t>(((pixel & mask) >> shift) << loss) & 0xFFu;
}

}  // namespace

bool is_eight_bit_channel(uint32_t mask) {
    if (mask == 0)
        return false;
    // Shifted down, 0xFF0000 becomes 0xFF and passes; a gap or a ninth bit leaves another value.
    const uint32_t bits = mask >> lowest_bit(mask);
    return bits == 0xFFu;
}

PixelTable16To32::PixelTable16To32(const SDL_PixelFormat& from, uint32_t red_mask,
                                   uint32_t green_mask, uint32_t blue_mask)
    : table_(kTableSize) {
    const int red_shift = lowest_bit(red_mask);
    const int green_shift = lowest_bit(green_mask);
    const int blue_shift = lowest_bit(blue_mask);
    for (int value = 0; value < kTableSize; ++value) {
        const uint16_t pixel = static_cast<uint16_t>(value);
        const uint32_t r = widened(pixel, from.Rmask, from.Rshift, from.Rloss);
        const uint32_t g = widened(pixel, from.Gmask, from.Gshift, from.Gloss);
        const uint32_t b = widened(pixel, from.Bmask, from.Bshift, from.Bloss);
        table_[value] = (r << red_shift) | (g << green_shift) | (b << blue_shift);
    }
}

void PixelTable16To32::convert(const void* from, int from_pitch, void* to, int to_pitch, int width,
                               int height) const {
    const uint8_t* from_row = static_cast<const uint8_t*>(from);
    uint8_t* to_row = static_cast<uint8_t*>(to);
    const uint32_t* table = table_.data();
    // Pitches are in bytes, so the row pointers step as bytes and padding is skipped.
    for (int y = 0; y < height; ++y, from_row += from_pitch, to_row += to_pitch) {
        const uint16_t* source = reinterpret_cast<const uint16_t*>(from_row);
        uint32_t* target = reinterpret_cast<uint32_t*>(to_row);
        for (int x = 0; x < width; ++x)
            target[x] = table[source[x]];
    }
}
