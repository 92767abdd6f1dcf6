// The period of corvanta's frame loop, apart from the game's state so that the frame benchmark's
// pacer test can take it beside the other games' periods.
#pragma once

#include <cstdint>

// Play is paced to one frame per 55 ms.
constexpr int32_t kFramePeriod = 55;
