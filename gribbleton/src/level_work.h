// The work a frame of play does that grows with the level file's counts, counted when the level is
// read so that no level the reader takes can hold the handheld's frame up.
#pragma once

#include <cstdint>

// The most instructions of the handheld's a frame may spend on that work: 8.25 M, three quarters
// of the 11 M (200 M a second) of the 55 ms frame of every level after the first (the first has
// 83 ms); the frogs, shots, panel and HUD, the flip to the handheld's 16-bit display and the
// sound take 1.5 M of the rest in a crowded level 7. The game's own level counts 6.0 M, every
// object in view and opaque and every frog on every pickup.
constexpr int64_t kLevelFrameWorkLimit = 8'250'000;

// The instructions a frame spends on the level as it stands: each decor and nine object culled
// against both pieces of the view and drawn whole (an object as wide as the map less two views
// may show in both pieces: twice), with its sound; each platform searched by every frog of the
// table for each point its feet test; each pickup tested against every frog of the table, each
// frog on it.
int64_t level_frame_work();
