// Name entry for a new best score: a grid of the characters '!' to 'Z' walked with the stick.
#pragma once

#include <cstdint>

#include "high_scores.h"

// One name entry screen's state.
struct NameEntry {
    static constexpr int kFirstChar = 33;  // '!'
    static constexpr int kCharCount = 58;  // '!' to 'Z'
    static constexpr int kColumns = 15;
    static constexpr int kRepeatFrames = 8;  // a held direction moves the cursor every 8 frames
    static constexpr int kMaxLength = kNameSize - 1;

    char name[kNameSize] = {};
    int length = 0;
    int cursor = 0;  // grid index 0-57 of the highlighted character
    int repeat_timer = 0;
    // Shared by B (append) and Y (delete); set at the start so a B still held from the game over
    // does not add a character.
    uint8_t latch = 1;

    // True when START is held and the name is not empty.
    bool finished() const;
    // Draws the screen: the prompt, the name and the grid with the highlighted character.
    void draw() const;
    // One frame of input: cursor moves, deleting with Y, appending with B.
    void update();
};

// Offers the game's `score` to the table. Returns 0 at once if it is not better than any entry;
// otherwise inserts it, lets the player enter a name in a screen loop of its own, saves the
// table and returns 1. A quit signal ends the entry early: the score is saved under the name
// entered so far.
int enter_name();

// The first place whose score is below `new_score`, or -1.
int score_place(int32_t new_score);
