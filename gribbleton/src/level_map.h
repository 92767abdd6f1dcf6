// The level map: its size, platforms, decor and foreground ("nine") objects and pickups, read
// from one level file; the platform test that frog movement uses.
#pragma once

#include <SDL.h>
#include <cstdint>
#include <string>

#include "framework/key_line.h"
#include "sprite_types.h"

// A walkable line at map row y from column x to column x + w, both ends included.
struct Platform {
    int32_t x;
    int32_t y;
    int32_t w;
};

// Level objects share the sprite-type layout.
using LevelObject = SpriteType;

// Pickup kinds, the t of the object they are made from; any other kind above 0 does nothing.
constexpr int16_t kPickupEnergy = 1;
constexpr int16_t kPickupAmmo = 2;

constexpr int kLevelPathSize = 32;
constexpr int kLevelTokenSize = 256;
// The most objects, and the most platforms, a level's "#" line may declare: at this count the
// n + 1 records of every level array take some 2 MB of the handheld's 64 MB.
constexpr long kLevelCountLimit = 32768;
// The most frames all of a level's objects may hold together: 2 MB of the handheld's 64 MB, over
// a hundred times the game's own level (2118 frames).
constexpr long kLevelFrameLimit = 1L << 18;
constexpr int16_t kDefaultMapWidth = 2560;
constexpr int16_t kDefaultMapHeight = 1920;
constexpr int16_t kFloorMargin = 22;  // the floor line is map_height - 22

extern SDL_Surface* tile_picture;
extern SDL_Surface* decor_picture;
extern char tile_picture_path[kLevelPathSize];
extern char decor_picture_path[kLevelPathSize];
extern char level_file_path[kLevelPathSize];
extern int16_t level_load_pending;
extern int16_t map_width;
extern int16_t map_height;
extern Platform* platforms;  // platform_count + 1 records
extern int32_t platform_count;
extern LevelObject* decor_objects;  // decor_count + 1 records, drawn behind the frogs
extern int32_t decor_count;
extern LevelObject* nine_objects;  // nine_count + 1 records, drawn in front of the frogs
extern int32_t nine_count;
extern SDL_Rect* pickup_rects;  // pickup_count + 1 entries
extern int16_t* pickup_kinds;   // pickup_count + 1 entries: kPickupEnergy, kPickupAmmo or another
extern int32_t pickup_count;
extern uint16_t sky_colour;

void level_reset();
void level_set_name(const char* name);
void level_request_reload();
// How reading a level file went. A level loads when its text is read whole, holds a "#" line with
// the map's size and counts (each from 0 to kLevelCountLimit), and defines every object and
// platform that line declares, within kLevelFrameLimit frames, while the work its objects,
// platforms and pickups give a frame stays within kLevelFrameWorkLimit (level_work.h). Lines the
// reader cannot use are passed over and summed up.
struct LevelFileResult {
    TextReadResult read = TextReadResult::ok;
    int error = 0;        // the system's error of a failed read (KeyLineText::error)
    std::string problem;  // why a text that was read holds no playable level; "" when it does
    std::string ignored;  // the one-line summary of the lines passed over; "" for none

    bool loaded() const { return read == TextReadResult::ok && problem.empty(); }
    // The line that names the file and why it holds no level, e.g. "bmp/mine.elf: cannot open
    // it: No such file or directory" or "bmp/mine.elf: no # line with the map's size".
    std::string message(const char* path) const;
};

// Reads a level file. A text that cannot be read leaves the level as it was; a text that was read
// always leaves a level whose arrays and counts agree, also when it holds no playable level.
// Nothing is written to standard error: the caller says what the result calls for.
LevelFileResult level_load(const char* path);
// The level form of the key-line scanner: key set "eq#sf", and a "," appended to the token.
// `token` holds kLevelTokenSize characters. A token that does not fit is cut; when
// `too_long` is given it reports that.
int level_key_line_scan(const char** position, char* token, bool* too_long = nullptr);
void platform_set(int32_t index, int32_t x, int32_t y, int32_t w);
// What lies at a map point for a frog's feet: kGroundFloor at or below the floor line,
// kGroundPlatform on a platform line, kGroundNone elsewhere.
constexpr int kGroundFloor = -1;
constexpr int kGroundNone = 0;
constexpr int kGroundPlatform = 1;
int ground_at(int32_t x, int32_t y);
// The column that the platform test takes for a frog at x: x less map_width when x exceeds
// map_width (only one map width is taken off; the wrap of the next physics step does the rest).
int32_t ground_column(int32_t x);
// The map's horizontal wrap, the same for frogs and shots: x above map_width - 1 becomes 0; then
// x below 0 becomes map_width - 1.
void wrap_map_x(int16_t& x);
void level_load_background(const char* name, int number);
void level_free();
void level_debug_print();
