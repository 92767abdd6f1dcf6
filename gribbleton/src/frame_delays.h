// The periods of gribbleton's frame loop, apart from the game's globals so that the frame
// benchmark's pacer test can take them beside the other games' periods.
#pragma once

#include <cstdint>

// Periods of the frame loop: level 1, and every level from the first advance on.
constexpr int32_t kFirstLevelFrameDelay = 83;
constexpr int32_t kLevelFrameDelay = 55;
