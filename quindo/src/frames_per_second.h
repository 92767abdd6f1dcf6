// The rate of quindo's frame-rate manager, apart from its start-up so that the frame benchmark's
// pacer test can take it beside the other games' periods.
#pragma once

constexpr int kFramesPerSecond = 60;
