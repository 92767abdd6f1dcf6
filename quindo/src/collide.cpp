#include "collide.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

int boxes_overlap(SDL_Surface* a, float ax, float ay, SDL_Surface* b, float bx, float by) {
    // KEPT(quindo-inclusive-edges): the far edge counts as part of a box, so boxes that are
    // merely adjacent overlap (and a player touching an enemy along an edge loses).
    if (bx + b->w < ax)
        return 0;
    if (bx > ax + a->w)
        return 0;
    if (by + b->h < ay)
        return 0;
    if (by > ay + a->h)
        return 0;
    return 1;
}

int rects_overlap(SDL_Rect a, SDL_Rect b) {
    const int16_t a_right = static_cast<int16_t>(a.x + a.w);
    const int16_t a_bottom = static_cast<int16_t>(a.y + a.h);
    const int16_t b_right = static_cast<int16_t>(b.x + b.w);
    const int16_t b_bottom = static_cast<int16_t>(b.y + b.h);
    if (b_right < a.x)
        return 0;
    if (b.x > a_right)
        return 0;
    if (b_bottom < a.y)
        return 0;
    if (b.y > a_bottom)
        return 0;
    return 1;
}

int circles_overlap(int x1, int y1, int r1, int x2, int y2, int r2, int margin) {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    return dx * dx + dy * dy - (r1 + r2) * (r1 + r2) <= margin * margin ? 1 : 0;
}

bool pixel_is_colorkey(SDL_Surface* surface, int x, int y) {
    const int bpp = surface->format->BytesPerPixel;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * bpp;
    uint32_t value = 0;
    switch (bpp) {
    case 1: value = p[0]; break;
    case 2: value = static_cast<uint32_t>(p[0] | p[1] << 8); break;
    case 3: value = static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16); break;
    default: value = *reinterpret_cast<const uint32_t*>(p); break;
    }
    return value == surface->format->colorkey;
}

int pixels_collide(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by) {
    // The boxes with their last pixel inclusive.
    const int a_right = ax + a->w - 1;
    const int a_bottom = ay + a->h - 1;
    const int b_right = bx + b->w - 1;
    const int b_bottom = by + b->h - 1;
    if (b_right < ax || bx > a_right || b_bottom < ay || by > a_bottom)
        return 0;
    // FIX(quindo-pixel-scan-bounds): guards against reading one column and one row past each
    // surface: the scan ends at the last pixel of the intersection.
    const int left = std::max(ax, bx);
    const int top = std::max(ay, by);
    const int right = std::min(a_right, b_right);
    const int bottom = std::min(a_bottom, b_bottom);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // INVERTED: this reports a hit where both pixels ARE the colour key (transparent),
            // the opposite of a pixel collision. Nothing calls it; it is left as the game has it.
            if (pixel_is_colorkey(a, x - ax, y - ay) && pixel_is_colorkey(b, x - bx, y - by))
                return 1;
        }
    }
    return 0;
}

int random_below(int n) {
    return std::rand() % n;
}
