#include "arithmetic.h"

#include <cmath>
#include <cstdlib>

int round_to_int(float value) {
    const int whole = static_cast<int>(value);
    // KEPT(pondtrail-round-toward-zero): for a negative value the difference is never 0.5 or
    // more, so negatives are truncated: leftward and upward moves are slower than the same
    // rightward and downward ones.
    if (value - static_cast<float>(whole) >= 0.5f)
        return whole + 1;
    return whole;
}

int random_between(int a, int b) {
    // KEPT(pondtrail-empty-range-zero): an empty or reversed range gives 0, not a.
    if (b <= a)
        return 0;
    // FIX(pondtrail-random-width-64-bit): guards against b - a + 1 overflowing for far bounds.
    const long long width = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + std::rand() % width);
}

int distance(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x1 - x2);
    const int dy = std::abs(y1 - y2);
    return static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
}

int angle_between(int x1, int y1, int x2, int y2) {
    // In thousandths of a degree.
    constexpr int kQuarterTurn = 90000;
    constexpr int kHalfTurn = 180000;
    constexpr int kThreeQuarterTurn = 270000;
    constexpr int kWholeTurn = 360000;
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    if (dx == 0)
        return dy > 0 ? kThreeQuarterTurn : kQuarterTurn;
    const int t = static_cast<int>(std::atan(dy / dx) * kHalfTurn / kPi);
    if (dx < 0)
        return kHalfTurn - t;
    return dy > 0 ? kWholeTurn - t : -t;
}

int polar_x(int angle, int length) {
    return static_cast<int>(length * std::sin(angle * kPi / 180));
}

int polar_y(int angle, int length) {
    return static_cast<int>(length * std::cos(angle * kPi / 180));
}
