// The five world files, read at start-up in this order: "bmp/ocean.elf" (size and currents),
// "bmp/sprite.elf" (sprite definitions), "bmp/fish.elf", "bmp/predator.elf" (random start
// positions within the world's size) and "bmp/islands.elf".
#pragma once

#include <cstdint>
#include <string>

// The largest "#" count: every count of the 16-bit field, since n + 1 of the largest world record
// take at most 1 MB of the handheld's 64 MB.
constexpr int32_t kLargestWorldCount = INT16_MAX;
// The most frame rectangles all sprite definitions may hold together (frame_count + 1 each): 2 MB
// of the handheld's 64 MB, over two thousand times the game's own file (23 definitions, 109).
constexpr long kSpriteFrameLimit = 1L << 18;

// How reading one world file went: ok, or the line for standard error and the exit status.
struct WorldFileResult {
    bool ok = true;
    int exit_status = 0;
    std::string message;  // with its line feed
};

// Each reader fills its globals and table from its file in the working directory. A file that
// cannot be read, or whose content would leave its table missing or outside its bounds, gives
// "fatal error reading bmp/NAME.elf" and status 255; a table that cannot be allocated (a negative
// "#" count among them, a count whose records would take a frame's work past kWorldFrameWorkLimit
// with those of the files read before, and sprite definitions whose frames together pass
// kSpriteFrameLimit, which leave no definitions) gives "fatal error allocating NAME" and status 1,
// followed, for a "#" count so refused, by the count and its limit ("fatal error allocating fish:
// a # count of 40000, more than 32767"). A "#" count from 0 to 32767 that fits gets its n + 1
// zero-filled records whatever the file's lines; the records no line fills are named in one line.
// Record lines the table has no room for (and "q" lines beyond their definition's frames or before
// any "s" line) are passed over with one line on standard error per file.
WorldFileResult read_currents();
WorldFileResult read_sprites();
WorldFileResult read_fish();
WorldFileResult read_predators();
WorldFileResult read_islands();

// The readers as start-up calls them: on a failure the message goes to standard error and the
// program ends with the status.
void load_currents();
void load_sprites();
void load_fish();
void load_predators();
void load_islands();
