// Sprite types: the numbered table read from the sprite-type file, which gives every frog state,
// shot and effect its frames in the sprite sheet, its size, animation delay, lifetime, speed,
// sound and palette variant. Level objects share the record layout (see level_map.h).
#pragma once

#include <SDL.h>
#include <cstdint>
#include <string>

#include "framework/key_line.h"

// One frame's source rectangle in a picture. Sprite types store x, y, width, height; level
// objects store the q line's x1, y1, x2, y2 as they are (drawing uses only x and y there).
struct FrameRect {
    int16_t x;
    int16_t y;
    int16_t w;
    int16_t h;
};

// The fields keep their order and their one-letter names from the file's "e" line; t, r and o
// are values of that line that sprite types carry but do not use.
struct SpriteType {
    int16_t x;         // spawn offset of a shot or effect along x (taken off when leftward)
    int16_t y;         // spawn offset along y (taken off when upward)
    int16_t z;         // copied into shots; nothing reads it. A level object of z 9 is drawn
                       // in front of the frogs
    int16_t sentinel;  // 0; -1 in the end record after the last type
    int16_t t;         // a level object's pickup kind (kPickupEnergy, kPickupAmmo); unused by
                       // sprite types
    int16_t r;         // read and kept; nothing uses it
    int16_t frame;     // while reading: q lines met so far; 0 afterwards
    int16_t tick;      // starting animation tick of a frog state or a new shot (0: the file
                       // does not set it)
    int16_t time;      // frames a frog stays in this state; a shot's lifetime in updates
    int16_t w;         // width and height of the last q line
    int16_t h;
    int16_t o;            // read and kept; nothing uses it
    int16_t frame_count;  // number of animation frames
    int16_t speed;        // pixels a shot moves per update along each axis
    int16_t delay;        // animation delay; 0 holds the frame
    int16_t sound;        // sample slot started at animation frame 0; 0 for none
    int16_t palette;      // palette variant while the player's frog shows this type
    FrameRect* frames;    // frame_count entries (at least one, zeroed)
};

// Sprite-type numbers with a role of their own. A frog's state is the type it shows; a shot's
// type is its kind. The three weapons make chains of types: spit flies harmless as kSpitFlight,
// turns into kSpitLive and ends as kSpitEnd; the bubble goes kBubbleFlight, kBubbleLive,
// kBubbleEnd; lightning is kLightning from start to end.
constexpr int16_t kStateMoving = 0;   // walking at speed 4 or running at speed 8
constexpr int16_t kStateTurning = 1;  // turning on the spot
constexpr int16_t kStateJumping = 2;  // jumping up from the ground, without gravity
constexpr int16_t kBubbleFlight = 3;  // weapon kind 1 leaving the mouth, harmless
constexpr int16_t kBubbleLive = 4;    // knocks the frog it hits
constexpr int16_t kStateStanding = 5;
constexpr int16_t kStateReset = 6;       // just placed, before the frog's first action
constexpr int16_t kEffectDust = 7;       // puff of dust behind the feet
constexpr int16_t kSpitLive = 8;         // weapon kind 0, live
constexpr int16_t kStateKnocked = 9;     // knocked by a live bubble
constexpr int16_t kEffectKnockEnd = 10;  // at the end of kStateKnocked
constexpr int16_t kStateHitBySpit = 11;
constexpr int16_t kEffectSpitSplat = 12;  // at a frog hit by spit
constexpr int16_t kFragmentEye = 13;      // the fragments of a frog that dies: 13, 14, 15, 18, 19
constexpr int16_t kFragmentLeg = 14;
constexpr int16_t kFragmentChunk = 15;
constexpr int16_t kBubbleEnd = 16;
constexpr int16_t kSpitEnd = 17;
constexpr int16_t kFragmentBelly = 18;
constexpr int16_t kFragmentDrop = 19;
constexpr int16_t kStateHitByLightning = 20;
constexpr int16_t kStateSpare = 21;  // no role of its own; the radar shows it as type 20
constexpr int16_t kStateDead = 22;
constexpr int16_t kLightning = 23;      // weapon kind 2: costs ammunition to fire
constexpr int16_t kStateDropping = 24;  // dropping through a platform
constexpr int16_t kStateHop = 25;       // hop or bounce in the air, without gravity
constexpr int16_t kEffectBump = 26;     // two frogs bump
constexpr int16_t kSpitFlight = 27;     // weapon kind 0 leaving the mouth, harmless

// The game refers to types 0 to 27 by number, so the file must define at least this many.
constexpr int32_t kSpriteTypesNeeded = 28;

// The most frames all sprite types may hold together (a type without frames still holds one): 2 MB
// of the handheld's 64 MB, over two thousand times the game's own types (99 frames).
constexpr long kSpriteFrameLimit = 1L << 18;

constexpr int kSpritePathSize = 32;
constexpr int kSpriteTokenSize = 256;

extern SDL_Surface* sprite_sheet;
// Frees the sprite sheet and its mirror image, and puts `sheet` (or nothing) in its place with a
// fresh mirror image. Every load, reload and release of the sheet goes through here.
void set_sprite_sheet(SDL_Surface* sheet);
// The mirror image of the sprite sheet, for blit_mirrored; nullptr when there is none or when
// sprite_sheet was set other than by set_sprite_sheet.
SDL_Surface* sprite_sheet_mirror();
extern char sprite_picture_path[kSpritePathSize];
extern char sprite_file_path[kSpritePathSize];
extern int16_t sprites_reload_pending;
extern SpriteType* sprite_types;  // sprite_type_count + 1 records; the last is the end record
extern int32_t sprite_type_count;

// Builds the sprite set at start-up. Without a usable sprite sheet, or a sprite-type file that
// defines every type the game names (0 to 27), the game cannot draw or play: it writes one line to
// standard error naming the file and ends with exit status 1. Lines of the file it cannot use are
// summed up in one line when it goes on.
void sprites_init();

// How reading a sprite-type file went.
struct SpriteFileResult {
    TextReadResult read = TextReadResult::ok;
    int error = 0;  // the system's error of a failed read (KeyLineText::error)
    // The types from 0 on that complete "e" lines defined, one after another: type `defined` is
    // the first that no line defined.
    int32_t defined = 0;
    std::string ignored;  // the one-line summary of the lines passed over; "" for none
    // Why the file declares no types when its only "#" counts were out of range: the last such
    // count and the range ("a # count of 32768, more than 32767"); "" otherwise.
    std::string count_refused;
};

// Reads a sprite-type file; writes nothing. When it cannot be opened nothing changes; when it
// cannot be read whole nothing of it is parsed, but the type array that exists is still closed
// with its end record. A "#" count from 0 to 32767 (every 16-bit one: 32768 records take some
// 1.5 MB of the handheld's 64 MB) makes its n + 1 records whatever the file's lines; a negative
// one is passed over, and so is every "#" line after the file's first usable one. An "e" line
// whose frames would take all types' frames past kSpriteFrameLimit is passed over, and its type
// stays undefined.
SpriteFileResult sprites_load(const char* path);
void sprites_free();

int16_t sprite_width(int i);  // of the type that frog i shows
int16_t sprite_height(int i);
int16_t sprite_half_width(int i);
int16_t sprite_half_height(int i);

// Sprite type `number`, or a zeroed record without frames when the set has no such type.
const SpriteType& sprite_type_of(int number);

// The values that an "e" line of the sprite-type file and of the level file have in common, in
// the order of the line: x, y, z, o, t, frame_count, r, speed, delay, time, sound (each kept in
// 16 bits). Sets frame to 0 and makes the record's frame array.
constexpr int kObjectLineValues = 11;
void object_fill(SpriteType* record, const long* values);
void object_alloc_frames(SpriteType* record);
void object_set_frame(SpriteType* record, int i, int16_t a, int16_t b, int16_t c, int16_t d);
void object_clear(SpriteType* record);
// Frame `frame` of a record, or nullptr when the record has no such frame.
// FIX(gribbleton-frame-bounds): guards against reading past the frames, since a state set directly
// can leave a frog's frame number from its previous state.
const FrameRect* sprite_frame_rect(const SpriteType* record, int frame);

// The animation rule that frogs, shots and level objects share. With a delay other than 0 the
// tick grows by 1, and when the delay was below the tick before that step the frame advances and
// the tick returns to 0, so a frame lasts delay + 2 updates; a delay of 0 holds the frame. Then a
// frame at or beyond frame_count returns to 0. Frame and tick keep their own width (8 bits in a
// frog, 16 in a shot).
template <typename Counter>
void animation_step(Counter& frame, Counter& tick, int32_t delay, int32_t frame_count) {
    if (delay != 0) {
        const int32_t before = tick;
        tick = static_cast<Counter>(tick + 1);
        if (delay < before) {
            frame = static_cast<Counter>(frame + 1);
            tick = 0;
        }
    }
    if (frame >= frame_count)
        frame = 0;
}

void sprites_debug_print(const SpriteType* records, int count);
void sprites_set_name(const char* name);
void sprites_reload();

// The sprite form of the key-line scanner: key set "eq#", and a "," appended to the token.
// `token` holds kSpriteTokenSize characters. A token that does not fit is cut; when
// `too_long` is given it reports that.
int sprite_key_line_scan(const char** position, char* token, bool* too_long = nullptr);
