#include "platform/surface_copy.h"

#include <cstdint>
#include <cstring>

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
        for (int row = 0; row < height; ++row, from += from_pitch, to += to_pitch) {
            const uint16_t* s = reinterpret_cast<const uint16_t*>(from);
            uint16_t* d = reinterpret_cast<uint16_t*>(to);
            for (int x = 0; x < width; ++x) {
                if (s[x] != key)
                    d[x] = s[x];
            }
        }
    } else {
        const size_t row_bytes = static_cast<size_t>(width) * sizeof(uint16_t);
        for (int row = 0; row < height; ++row, from += from_pitch, to += to_pitch)
            std::memcpy(to, from, row_bytes);
    }
}
