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

// One frame of the living player: input, inertia, movement, the trail, drawing and ripples.
void player_update();
// One frame of the player's death animation (14 frames, then nothing is drawn).
void player_death_update();
// One death-animation frame: the picture at (x, y) and nine copies on a ring that grows by 2
// pixels and turns by 6 degrees per frame.
void draw_death_ring(SDL_Surface* picture, int x, int y, int frame);
