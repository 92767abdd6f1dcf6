#pragma once

#include <cstdint>

// The handheld's display refresh.
constexpr uint32_t kRefreshRateHz = 60;

// Paces flips to a refresh rate of 60 Hz on a millisecond clock: after each flip, how long to
// wait so that the flip's refresh ends no sooner than one refresh period (1000/60 ms, kept
// exactly over many frames) after the previous one. A flip that comes late starts the count
// afresh from its own time.
class RefreshPacer {
public:
    // `now`: the clock when the flip was done. Returns the milliseconds to wait.
    uint32_t wait_after_flip(uint32_t now);

private:
    bool started_ = false;
    uint32_t due_ms_ = 0;    // earliest end of the next refresh, whole milliseconds
    uint32_t due_frac_ = 0;  // and sixtieths of a millisecond beyond it
};
