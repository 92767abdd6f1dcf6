// The world of corvanta as its five world files give it: the size, the currents, the sprite
// definitions, the fish (fish 0 is the player), the predators and the islands. Every position is
// the centre of a sprite in world pixels.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "framework/rects.h"

struct Current {
    CornerRect area;     // a point belongs to the current when strictly inside
    int16_t direction;   // keypad code of the flow; any other value: no flow
    int16_t extra;       // kept from the file, not used in play
    int16_t drift;       // pixels per frame the current carries each living fish
    int16_t population;  // living fish inside at the last recount
};

struct SpriteDef {
    uint16_t ticks_per_frame;  // frames each animation frame is shown
    int16_t extra1;            // kept from the file, not used in play
    int16_t frame_count;       // animation frames
    int16_t extra2;            // kept from the file (optional there), not used in play
    int16_t box_x, box_y;      // collision box, relative to the sprite's top left
    int16_t box_w, box_h;
    SDL_Rect* frame_rects;  // frame_count + 1 source rectangles in the sprite sheet
    // How many "q" lines filled frame_rects: up to 32768, past the 16-bit field.
    // FIX(corvanta-frames-given-count): guards against the count wrapping to -32768 at the
    // 32769th "q" line of a definition of 32767 frames, which then wrote before the rectangles.
    int32_t frames_given;
};

// Sprite definitions 0-19 have fixed roles; the drawing chooses among them by direction.
constexpr int16_t kPredatorSprites = 0;    // 0-4: sideways, diagonal up, up, diagonal down, down
constexpr int16_t kFreeFishSprites = 5;    // 5-9: up, down, sideways, diagonal up, diagonal down
constexpr int16_t kPlayerSprites = 10;     // 10-14, in the order of the free fish
constexpr int16_t kSavedFishSprites = 15;  // 15-19, in the same order
constexpr int16_t kFixedSpriteDefs = 20;

struct Fish {
    int16_t x, y;
    int16_t extra1;  // kept from the file, not used in play
    int16_t sprite;  // index into sprite_defs, chosen from the direction when drawn
    int16_t extra2;  // kept from the file, not used in play
    int16_t direction;
    int16_t frame;
    int16_t tick;
    int16_t extra3;   // kept from the file, not used in play
    int16_t speed;    // own pixels per frame
    int16_t current;  // index of the current last found holding the fish
    int16_t state;    // -1 eaten, 0 free, 1-16 saved; the player: 1 alive, -1 dead
};

// A fish's state values.
constexpr int16_t kEaten = -1;
constexpr int16_t kFree = 0;
constexpr int16_t kAlive = 1;  // the player while alive, and a fish just saved

struct Predator {
    int16_t x, y;
    int16_t extra1;
    int16_t sprite;
    int16_t extra2;
    int16_t direction;
    int16_t frame;
    int16_t tick;
    int16_t extra3;
    int16_t speed;
    int16_t current;
    int16_t ai_timer;  // frames counted toward the next decision
};

struct Island {
    int16_t x, y;
    int16_t extra1;
    int16_t sprite;
    int16_t extra2;
    int16_t frame;
    int16_t tick;
    int16_t extra3;
};

extern int16_t world_width;
extern int16_t world_height;
extern int16_t reset_period;  // the populations are recounted except on multiples of it
extern int16_t scroll_step;   // backdrop pixels per frame

extern int16_t current_count;
extern int16_t sprite_def_count;
extern int16_t fish_count;
extern int16_t predator_count;
extern int16_t island_count;

// Each table holds its file's n + 1 records, zero-filled when allocated.
extern Current* current_table;
extern SpriteDef* sprite_defs;
extern Fish* fish_table;
extern Predator* predator_table;
extern Island* island_table;

// Releases every table and each definition's frame rectangles, and clears the pointers and counts.
void free_world();
// Releases the sprite definitions and their frame rectangles, and clears sprite_defs and
// sprite_def_count.
void free_sprite_defs();

// The player: fish 0.
inline Fish& player() {
    return fish_table[0];
}

// The frame rectangle `frame` of definition `sprite`; frame 0 when `frame` lies outside the
// definition's frames (an object keeps its frame index when its sprite changes).
const SDL_Rect& sprite_frame(int16_t sprite, int16_t frame);
// The size of a definition: that of its first frame.
uint16_t sprite_width(int16_t sprite);
uint16_t sprite_height(int16_t sprite);
