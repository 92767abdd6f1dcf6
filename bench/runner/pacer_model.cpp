#include "bench/runner/pacer_model.h"

#include <algorithm>

namespace {

constexpr double kMsPerSecond = 1000;

// The steady length of one frame in milliseconds.
double frame_length_ms(const FramePacing& pacing, double cost_ms) {
    const double period = pacing.period_ms;
    switch (pacing.pacer) {
    case Pacer::frame_pace:
        // A waited frame and the one after it take the period and the second one's cost.
        return cost_ms < period ? (period + cost_ms) / 2 : cost_ms;
    case Pacer::end_frame:
    case Pacer::framerate_delay:
    case Pacer::refresh_pacer: return std::max(period, cost_ms);
    }
    return cost_ms;
}

}  // namespace

PacedRate paced_rate(const FramePacing& pacing, double cost_ms) {
    const double length = frame_length_ms(pacing, cost_ms);
    if (length <= 0)
        return PacedRate{};
    return PacedRate{kMsPerSecond / length, cost_ms / length};
}

double shortest_frame_ms(const FramePacing& pacing) {
    return frame_length_ms(pacing, 0);
}
