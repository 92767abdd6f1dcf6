/*
 * Tests two circles for overlap in whole numbers, comparing squared distances so that no root is
 * needed.
 */
#include "collision.h"

int32_t IsHit(int32_t x1, int32_t y1, int32_t r1, int32_t x2, int32_t y2, int32_t r2) {
    const int32_t reach = r1 + r2;
    const int32_t dx = x2 - x1;
    const int32_t dy = y2 - y1;
    // Past this test neither distance exceeds `reach`, which keeps the squares below from growing
    // with far-off positions.
    if (dx > reach || dx < -reach || dy > reach || dy < -reach)
        return 0;
    // Circles that just touch do not hit: dx 3, dy 4 and reach 5 give 25 < 25, so 0.
    return dx * dx + dy * dy < reach * reach ? 1 : 0;
}
