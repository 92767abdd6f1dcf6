#include "platform/refresh_pacer.h"

namespace {
// One refresh is 1000 / kRefreshRateHz ms, in whole milliseconds and parts of kRefreshRateHz
// (at 60 Hz: 16 ms and 40 sixtieths).
constexpr uint32_t period_ms = 1000 / kRefreshRateHz;
constexpr uint32_t period_frac = 1000 % kRefreshRateHz;
constexpr uint32_t frac_per_ms = kRefreshRateHz;
}  // namespace

uint32_t RefreshPacer::wait_after_flip(uint32_t now) {
    uint32_t wait = 0;
    // The difference is taken as signed so the clock may wrap around.
    const int32_t ahead = static_cast<int32_t>(due_ms_ - now);
    if (started_ && ahead > 0) {
        wait = static_cast<uint32_t>(ahead);
    } else {
        // First flip, or a late one: this flip's refresh ends now.
        started_ = true;
        due_ms_ = now;
        due_frac_ = 0;
    }
    due_ms_ += period_ms;
    due_frac_ += period_frac;
    if (due_frac_ >= frac_per_ms) {
        due_frac_ -= frac_per_ms;
        ++due_ms_;
    }
    return wait;
}
