#include "framework/rects.h"

namespace {

// The corners of a CornerRect, each widened with its own signedness.
int32_t x1_of(const CornerRect& r) {
    return static_cast<int16_t>(r.x);
}
int32_t y1_of(const CornerRect& r) {
    return static_cast<int16_t>(r.y);
}
int32_t x2_of(const CornerRect& r) {
    return static_cast<uint16_t>(r.w);
}
int32_t y2_of(const CornerRect& r) {
    return static_cast<uint16_t>(r.h);
}

bool corner_inside(int32_t x, int32_t y, const CornerRect& r) {
    return x1_of(r) <= x && x <= x2_of(r) && y1_of(r) <= y && y <= y2_of(r);
}

}  // namespace

CornerRect corner_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    CornerRect r;
    r.x = static_cast<Sint16>(x1);
    r.y = static_cast<Sint16>(y1);
    r.w = static_cast<Uint16>(x2);
    r.h = static_cast<Uint16>(y2);
    return r;
}

int point_in_rect(int32_t x, int32_t y, const CornerRect& rect) {
    return (x1_of(rect) < x && x < x2_of(rect) && y1_of(rect) < y && y < y2_of(rect)) ? 1 : 0;
}

// KEPT(rects-overlap-one-sided): only a's corners are tried against b; the games rely on it,
// e.g. a b wholly inside a gives 0.
int rects_overlap(const CornerRect& a, const CornerRect& b) {
    const bool hit = corner_inside(x1_of(a), y1_of(a), b) || corner_inside(x2_of(a), y1_of(a), b) ||
                     corner_inside(x1_of(a), y2_of(a), b) || corner_inside(x2_of(a), y2_of(a), b);
    return hit ? 1 : 0;
}
