#include "bench/runner/screen_crc.h"

#include <array>

namespace {

constexpr uint32_t kCrcPolynomial = 0xEDB88320u;  // reflected form

std::array<uint32_t, 256> make_crc_table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < table.size(); ++n) {
        uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

uint32_t crc32_update(uint32_t crc, const uint8_t* data, std::size_t size) {
    static const std::array<uint32_t, 256> table = make_crc_table();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t surface_crc(SDL_Surface* surface) {
    if (SDL_LockSurface(surface) != 0)
        return 0;
    const std::size_t row_bytes =
        static_cast<std::size_t>(surface->w) * surface->format->BytesPerPixel;
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels);
    uint32_t crc = 0;
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        crc = crc32_update(crc, row, row_bytes);
    SDL_UnlockSurface(surface);
    return crc;
}
