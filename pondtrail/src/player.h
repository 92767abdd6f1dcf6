// The player: inertial movement over the screen, its trail of 101 points and its death.
#pragma once

#include <SDL.h>

#include <cstdint>

struct TrailNode {
    uint8_t drawn = 0;  // drawn by the last trail update; only drawn nodes kill enemies
    int32_t x = 0;      // centre
    int32_t y = 0;
    TrailNode* next = nullptr;  // toward the tail
    TrailNode* prev = nullptr;  // toward the head
};

// A head and 100 followers: node k holds the player's position of k frames ago, and every
// fifth node (2, 7, ..., 97) is drawn.
struct Trail {
    int32_t segments = 20;  // drawn points
    int32_t spacing = 5;    // nodes from one drawn point to the next
    TrailNode* cursor = nullptr;
    TrailNode* first = nullptr;

    // All nodes start at (x, y), not drawn.
    Trail(int32_t x, int32_t y);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;
};

struct Player {
    int32_t death_frame = 0;
    float vx = 0.0f;  // pixels per frame
    float vy = 0.0f;
    float accel = 0.8f;      // velocity step per frame
    int32_t top_speed = 8;   // a direction adds velocity only while that axis is slower
    float friction = 0.99f;  // applied to both velocities every frame
    Trail* trail = nullptr;  // owned
    uint8_t dead = 0;        // set by an enemy's touch; never cleared
    int32_t x;               // centre
    int32_t y;

    // Starts at (160, 240 - 2 x the player picture's height), at rest, with its trail there.
    Player();
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
};

// The death animations, the player's and the enemies': each death picture shows for 3 frames.
constexpr int kFramesPerDeathPicture = 3;
// The player's death animation lasts 14 frames (0 to 13).
constexpr int32_t kPlayerDeathFrames = 14;

// One frame of the living player: input, inertia, movement, the trail and its ripples. It changes
// state only; draw_player shows the result.
void player_update();
// One frame of the player's death animation. Returns the animation frame this frame shows, or
// kPlayerDeathFrames once the animation is over and nothing of the player shows.
int32_t player_death_update();

// The living player as player_update left it: the trail's drawn points, tail first, then the
// player.
void draw_player();
// Frame `frame` of the player's death animation at the player's place; nothing from
// kPlayerDeathFrames on.
void draw_player_death(int32_t frame);
// One death-animation frame: the picture at (x, y) and nine copies on a ring that grows by 2
// pixels and turns by 6 degrees per frame.
void draw_death_ring(SDL_Surface* picture, int x, int y, int frame);
