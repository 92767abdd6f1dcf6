// The enemies: falling, bouncing, touching the player, dying on the trail, chained scores.
#pragma once

#include <cstdint>
#include <vector>

struct Enemy {
    float vx = 0.0f;  // whole pixels per frame; vx changes sign at the side edges
    float vy = 0.0f;
    int32_t death_frame = 0;
    int32_t x = 0;  // centre
    int32_t y = 0;
    uint8_t dying = 0;   // killed by the trail, playing its death animation
    int32_t points = 0;  // what its kill scored
};

struct EnemyNode {
    EnemyNode* prev = nullptr;
    EnemyNode* next = nullptr;
    Enemy* enemy = nullptr;  // owned; released with the node
};

// All enemies of one game, oldest first, with the difficulty level and the kill combo.
struct EnemyList {
    EnemyNode* cursor = nullptr;
    int32_t level = 1;
    int32_t level_period = 200;  // frames per level
    int32_t level_counter = 0;
    int32_t level_cap = 40;
    int32_t combo = 0;  // frames left in which a further kill scores more
    EnemyNode* first = nullptr;

    EnemyList() = default;
    ~EnemyList();
    EnemyList(const EnemyList&) = delete;
    EnemyList& operator=(const EnemyList&) = delete;

    // Takes the enemy into a new node at the end of the list.
    void append(Enemy* enemy);
    // Unlinks the node and releases it with its enemy.
    void remove(EnemyNode* node);
};

// How one enemy shows in a frame: alive at (x, y), or in frame `death_frame` of its death
// animation with the points its kill scored.
struct EnemyLook {
    int32_t x = 0;
    int32_t y = 0;
    bool dying = false;
    int32_t death_frame = 0;
    int32_t points = 0;
};

// What one frame of the enemies leaves for the frame loop to show and play: how each enemy
// shows, oldest first (an enemy whose death animation ends in this frame still shows, though its
// node is gone), and the kill sounds to start, in the order of the kills (plop_sound indices).
struct EnemyFrame {
    std::vector<EnemyLook> looks;
    std::vector<int> plops;
};

// One play frame of all enemies: level, spawn, combo count-down, movement, collisions, kills and
// death animations. It changes state only and records into `frame` (emptied first) what the
// frame shows and plays.
void update_enemies(EnemyList* list, EnemyFrame* frame);

// Draws the enemies as `frame` recorded them: living ones with their picture, dying ones as a
// death-animation frame with their points rising over it.
void draw_enemies(const EnemyFrame& frame);
