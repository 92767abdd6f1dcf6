// Sprite types: the numbered table read from the sprite-type file, which gives every frog state,
// shot and effect its frames in the sprite sheet, its size, animation delay, lifetime, speed,
// sound and palette variant. Level objects share the record layout (see level_map.h).
#pragma once

#include <SDL.h>
#include <cstdint>

// One frame's source rectangle in a picture. Sprite types store x, y, width, height; level
// objects store the q line's x1, y1, x2, y2 as they are (drawing uses only x and y there).
struct FrameRect {
    int16_t x;
    int16_t y;
    int16_t w;
    int16_t h;
};

struct SpriteType {
    int16_t x;         // spawn offset of a shot or effect along x
    int16_t y;         // spawn offset along y
    int16_t z;         // copied into shots; nothing reads it
    int16_t sentinel;  // 0; -1 in the end record after the last type
    int16_t t;
    int16_t r;
    int16_t frame;  // while reading: q lines met so far; 0 afterwards
    int16_t tick;   // starting animation tick of a frog state or a new shot
    int16_t time;   // frames a frog stays in this state; a shot's lifetime
    int16_t w;      // size of the last q line
    int16_t h;
    int16_t o;
    int16_t frame_count;  // number of animation frames
    int16_t speed;        // pixels a shot moves per update along each axis
    int16_t delay;        // animation delay; 0 holds the frame
    int16_t sound;        // sample slot started at animation frame 0; 0 for none
    int16_t palette;      // palette variant while the player's frog shows this type
    FrameRect* frames;    // frame_count entries (at least one, zeroed)
};

// Sprite-type numbers with a role of their own. A frog's state is the type it shows;
// a shot's type is its kind.
constexpr int16_t STATE_MOVING = 0;
constexpr int16_t STATE_TURNING = 1;
constexpr int16_t STATE_JUMPING = 2;
constexpr int16_t SHOT_KIND1_FLIGHT = 3;
constexpr int16_t SHOT_KIND1_LIVE = 4;
constexpr int16_t STATE_STANDING = 5;
constexpr int16_t STATE_RESET = 6;
constexpr int16_t EFFECT_DUST = 7;
constexpr int16_t SHOT_KIND0_LIVE = 8;
constexpr int16_t STATE_KNOCKED = 9;
constexpr int16_t EFFECT_KNOCK_END = 10;
constexpr int16_t STATE_HIT_KIND0 = 11;
constexpr int16_t EFFECT_HIT_KIND0 = 12;
constexpr int16_t EFFECT_KIND1_END = 16;
constexpr int16_t EFFECT_KIND0_END = 17;
constexpr int16_t STATE_HIT_KIND2 = 20;
constexpr int16_t STATE_DEAD = 22;
constexpr int16_t SHOT_KIND2 = 23;
constexpr int16_t STATE_DROPPING = 24;
constexpr int16_t STATE_HOP = 25;
constexpr int16_t EFFECT_BUMP = 26;
constexpr int16_t SHOT_KIND0_FLIGHT = 27;

// The game refers to types 0 to 27 by number, so the file must define at least this many.
constexpr int32_t sprite_types_needed = 28;

constexpr int sprite_path_size = 32;
constexpr int sprite_token_size = 256;

extern SDL_Surface* sprite_sheet;
extern char sprite_picture_path[sprite_path_size];
extern char sprite_file_path[sprite_path_size];
extern int16_t sprites_reload_pending;
extern SpriteType* sprite_types;  // sprite_type_count + 1 records; the last is the end record
extern int32_t sprite_type_count;

// Builds the sprite set at start-up. Without a usable sprite sheet or sprite-type file the game
// cannot draw or play: it writes one line to standard error and ends with exit status 1.
void sprites_init();
// Reads a sprite-type file: 0 after reading it, 1 when it cannot be opened, 2 on a short read.
int sprites_load(const char* path);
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
constexpr int object_line_values = 11;
void object_fill(SpriteType* record, const long* values);
void object_alloc_frames(SpriteType* record);
void object_set_frame(SpriteType* record, int i, int16_t a, int16_t b, int16_t c, int16_t d);
void object_clear(SpriteType* record);
// Frame `frame` of a record, or nullptr when the record has no such frame
// (a state set directly can leave a frog's frame number from its previous state).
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
// `token` holds sprite_token_size characters. A token that does not fit is cut; when
// `too_long` is given it reports that.
int sprite_key_line_scan(const char** position, char* token, bool* too_long = nullptr);
