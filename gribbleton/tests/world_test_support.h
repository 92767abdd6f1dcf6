// Test helpers for the frog world: an in-memory sprite set, platforms, and a clean start per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "collisions.h"
#include "enemies.h"
#include "framework/keypad_direction.h"
#include "frog_actions.h"
#include "frog_physics.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "pickups.h"
#include "shots.h"
#include "sprite_types.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "world.h"

// 28 sprite types, each with one w x h frame, no delay, no lifetime, no offsets.
inline void make_sprite_types(int16_t w = 20, int16_t h = 20) {
    sprites_free();
    sprite_type_count = kSpriteTypesNeeded;
    sprite_types = static_cast<SpriteType*>(std::calloc(sprite_type_count + 1, sizeof(SpriteType)));
    for (int32_t k = 0; k < sprite_type_count; ++k) {
        SpriteType& t = sprite_types[k];
        t.frame_count = 1;
        t.w = w;
        t.h = h;
        object_alloc_frames(&t);
    }
    sprite_types[sprite_type_count].sentinel = -1;
    shot_pool_alloc();
}

// `head` followed by as many `line`s as keep the text within the key-line text cap: the worst
// file of its kind that a reader still takes.
inline std::string text_at_cap(const std::string& head, const std::string& line) {
    std::string text = head;
    const size_t lines = (kKeyLineTextMaxSize - head.size()) / line.size();
    text.reserve(head.size() + lines * line.size());
    for (size_t k = 0; k < lines; ++k)
        text += line;
    return text;
}

inline void set_platforms(std::initializer_list<Platform> list) {
    std::free(platforms);
    platform_count = static_cast<int32_t>(list.size());
    platforms = static_cast<Platform*>(std::calloc(list.size() + 1, sizeof(Platform)));
    int32_t k = 0;
    for (const Platform& p : list)
        platform_set(k++, p.x, p.y, p.w);
}

// Names of frog states and keypad directions, for test names and messages.
inline std::string state_name(int16_t state) {
    switch (state) {
    case kStateMoving: return "Moving";
    case kStateTurning: return "Turning";
    case kStateJumping: return "Jumping";
    case kStateStanding: return "Standing";
    case kStateReset: return "Reset";
    case kStateKnocked: return "Knocked";
    case kStateHitBySpit: return "HitBySpit";
    case kStateHitByLightning: return "HitByLightning";
    case kStateDead: return "Dead";
    case kStateDropping: return "Dropping";
    case kStateHop: return "Hop";
    default: return "State" + std::to_string(state);
    }
}
inline std::string direction_name(int16_t dir) {
    switch (dir) {
    case kKeypadDownLeft: return "DownLeft";
    case kKeypadDown: return "Down";
    case kKeypadDownRight: return "DownRight";
    case kKeypadLeft: return "Left";
    case kKeypadCentre: return "Centre";
    case kKeypadRight: return "Right";
    case kKeypadUpLeft: return "UpLeft";
    case kKeypadUp: return "Up";
    case kKeypadUpRight: return "UpRight";
    default: return "Direction" + std::to_string(dir);
    }
}

inline int live_shots() {
    int n = 0;
    for (int k = 0; k < kShotPoolSlots; ++k)
        n += shots[k].type != 0;
    return n;
}

// Every test starts from the game's start values: default map, 28 types, frogs fresh.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_globals_reset();
        level_reset();
        make_sprite_types();
        frog_init_all();
        ai_tick = 0;
    }
    void TearDown() override {
        sprites_free();
        level_free();
    }
    // Puts frog i at (x, y) in `state`, facing `dir` at `speed`, with its timer and animation at 0.
    static Frog& put(int i, int16_t x, int16_t y, int16_t state, int16_t dir, uint8_t speed) {
        Frog& f = frog_table[i];
        f.x = x;
        f.y = y;
        f.state = state;
        f.dir = dir;
        f.speed = speed;
        f.timer = 0;
        f.frame = 0;
        f.tick = 0;
        return f;
    }

    // What the steps under test ask the frame to play and paint.
    FrameCues cues;
};

inline std::string fixture(const char* name) {
    return std::string(FIXTURE_DIR) + "/" + name;
}
