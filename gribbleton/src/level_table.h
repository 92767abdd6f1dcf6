// The eight levels: frogs in play and the lines each level adds to the log on entry; and
// level_step, which draws a frame of the running level or advances to the next one.
#pragma once

#include <cstdint>

struct LevelEntry {
    int16_t frog_count;
    int line_count;
    const char* lines[2];
};

constexpr int16_t kLastLevel = 8;

// Entry for levels 1 to 8; nullptr for any other number.
const LevelEntry* level_entry(int level);

// One frame of the running level (returns 1), a level advance without drawing (returns 1), or the
// win of level 8 (returns 0).
int level_step();
