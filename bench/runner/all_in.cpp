/*
 * Turns a frame's length into a cost and, through paced_rate, the cost back into a length, until
 * the two agree.
 */
#include "bench/runner/all_in.h"

#include <cmath>

namespace {

constexpr double kMsPerSecond = 1000;
// The fixed point is reached when a step moves the cost by less than this, in milliseconds.
constexpr double kCostPrecisionMs = 1e-9;
// Sound near the whole processor can settle too slowly for this bound; the last step's result is
// then returned as it stands.
constexpr int kMostSteps = 1000;

}  // namespace

AllInFrame all_in_frame(const FramePacing& pacing, int64_t frame, int64_t flip,
                        double sound_per_ms) {
    AllInFrame result;
    if (sound_per_ms >= kHandheldInstructionsPerMs) {
        result.cost_ms = INFINITY;
        result.sound = INFINITY;
        result.paced = PacedRate{0, 1};
        return result;
    }
    const double own = static_cast<double>(frame + flip);
    double length_ms = shortest_frame_ms(pacing);
    for (int step = 0; step < kMostSteps; ++step) {
        // With 20,000 a millisecond, a 50 ms frame carries 1,000,000, which adds 5 ms to its cost.
        const double sound = sound_per_ms * length_ms;
        const double cost_ms = (own + sound) / kHandheldInstructionsPerMs;
        const PacedRate paced = paced_rate(pacing, cost_ms);
        // Must come before result is overwritten: it still holds the previous step's cost, 0 at
        // first.
        const bool settled = std::fabs(cost_ms - result.cost_ms) < kCostPrecisionMs;
        result = AllInFrame{sound, cost_ms, paced};
        // Stopping at a zero rate also keeps it out of the division below.
        if (settled || paced.frames_per_second <= 0)
            break;
        length_ms = kMsPerSecond / paced.frames_per_second;
    }
    return result;
}
