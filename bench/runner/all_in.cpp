#include "bench/runner/all_in.h"

double all_in_share(int64_t frame, int64_t flip, int64_t sound, int frames_per_period,
                    double period_budget) {
    return static_cast<double>(frame + flip + sound) * frames_per_period / period_budget;
}
