#include "platform/surface_copy.h"

#include <cstdint>
#include <cstring>

namespace {

// Pixels taken at a time by the keyed copy: eight 16-bit pixels fill a 128-bit vector register.
constexpr int kKeyedBlock = 8;

// One row of `width` pixels from `from` to `to`, leaving the target's pixel where the source holds
// the key. Written as a choice between the two pixels over blocks of eight, which the compiler
// makes into a few vector instructions per block where the CPU has them (a test and a store per
// pixel otherwise); the target's pixel is then written back unchanged where the key shows.
void copy_keyed_row(const Uint8* from, Uint8* to, int width, uint16_t key) {
    int x = 0;
    for (; x + kKeyedBlock <= width; x += kKeyedBlock) {
        uint16_t source[kKeyedBlock];
        uint16_t target[kKeyedBlock];
        std::memcpy(source, from + x * sizeof(uint16_t), sizeof source);
        std::memcpy(target, to + x * sizeof(uint16_t), sizeof target);
#pragma GCC unroll 8
        for (int i = 0; i < kKeyedBlock; ++i)
            target[i] = source[i] != key ? source[i] : target[i];
        std::memcpy(to + x * sizeof(uint16_t), target, sizeof target);
    }
    for (; x < width; ++x) {
        uint16_t pixel;
        std::memcpy(&pixel, from + x * sizeof(uint16_t), sizeof pixel);
        if (pixel != key)
            std::memcpy(to + x * sizeof(uint16_t), &pixel, sizeof pixel);
    }
}

}  // namespace

bool can_copy_parts(const SDL_Surface* source, const SDL_Surface* target) {
    if (source == nullptr || target == nullptr)
        return false;
    const SDL_PixelFormat* from = source->format;
    const SDL_PixelFormat* to = target->format;
    return from->BytesPerPixel == 2 && to->BytesPerPixel == 2 && from->Rmask == to->Rmask &&
           from->Gmask == to->Gmask && from->Bmask == to->Bmask && from->Amask == 0 &&
           (source->flags & SDL_SRCALPHA) == 0 && !SDL_MUSTLOCK(source) &&
           (target->flags & SDL_RLEACCEL) == 0 && source->locked == 0 && target->locked == 0;
}

void copy_part(const SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty,
               int w, int h) {
    // The rectangles as SDL_BlitSurface takes them, in the widths of SDL_Rect's fields; the
    // destination's corner stays in those widths through the clipping, as in SDL.
    int src_x = static_cast<Sint16>(sx);
    int src_y = static_cast<Sint16>(sy);
    int width = static_cast<Uint16>(w);
    int height = static_cast<Uint16>(h);
    Sint16 dst_x = static_cast<Sint16>(tx);
    Sint16 dst_y = static_cast<Sint16>(ty);
    // Clipped to the source surface, moving the destination with a clipped left or top edge.
    if (src_x < 0) {
        width += src_x;
        dst_x = static_cast<Sint16>(dst_x - src_x);
        src_x = 0;
    }
    if (source->w - src_x < width)
        width = source->w - src_x;
    if (src_y < 0) {
        height += src_y;
        dst_y = static_cast<Sint16>(dst_y - src_y);
        src_y = 0;
    }
    if (source->h - src_y < height)
        height = source->h - src_y;
    // Then to the target's clip rectangle, moving the source with a clipped left or top edge.
    const SDL_Rect& clip = target->clip_rect;
    int cut = clip.x - dst_x;
    if (cut > 0) {
        width -= cut;
        dst_x = static_cast<Sint16>(dst_x + cut);
        src_x += cut;
    }
    cut = dst_x + width - clip.x - clip.w;
    if (cut > 0)
        width -= cut;
    cut = clip.y - dst_y;
    if (cut > 0) {
        height -= cut;
        dst_y = static_cast<Sint16>(dst_y + cut);
        src_y += cut;
    }
    cut = dst_y + height - clip.y - clip.h;
    if (cut > 0)
        height -= cut;
    if (width <= 0 || height <= 0)
        return;

    // The pitches are read once: the copies below might otherwise alias them.
    const int from_pitch = source->pitch;
    const int to_pitch = target->pitch;
    const Uint8* from = static_cast<const Uint8*>(source->pixels) + src_y * from_pitch +
                        src_x * static_cast<int>(sizeof(uint16_t));
    Uint8* to = static_cast<Uint8*>(target->pixels) + dst_y * to_pitch +
                dst_x * static_cast<int>(sizeof(uint16_t));
    if ((source->flags & SDL_SRCCOLORKEY) != 0) {
        const uint16_t key = static_cast<uint16_t>(source->format->colorkey);
        for (int row = 0; row < height; ++row, from += from_pitch, to += to_pitch)
            copy_keyed_row(from, to, width, key);
    } else {
        const size_t row_bytes = static_cast<size_t>(width) * sizeof(uint16_t);
        for (int row = 0; row < height; ++row, from += from_pitch, to += to_pitch)
            std::memcpy(to, from, row_bytes);
    }
}

int sdl_blit_part(SDL_Surface* source, int sx, int sy, SDL_Surface* target, int tx, int ty, int w,
                  int h) {
    SDL_Rect from{static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                  static_cast<Uint16>(h)};
    SDL_Rect to{static_cast<Sint16>(tx), static_cast<Sint16>(ty), 0, 0};
    return SDL_BlitSurface(source, &from, target, &to);
}
