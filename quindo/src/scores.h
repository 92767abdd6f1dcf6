// The score screen, the name entry on its wheel of 38 characters, and the table's order.
#pragma once

#include <cstdint>

#include "score_file.h"

constexpr const char kWheel[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
constexpr int kWheelSize = 38;
constexpr int kNameLength = 16;
constexpr int kLockOutEnd = 9;  // the lock-out counter runs 2..9 after an action, then 1

extern char last_name[kNameLength + 1];  // the name of the last entry; 16 blanks at first
extern int last_name_position;           // 0-15
extern int last_letter_index;            // 0-37

// One name entry in progress.
struct NameEntry {
    char name[kNameLength + 1];
    int p;  // the position being edited, 0-15
    int k;  // the wheel index
    int c;  // the lock-out counter: actions are taken only at 1
    bool done;
};

// A game of `seconds` enters the table when it is at least the tenth record's time.
bool qualifies(int seconds);

// Orders the table by seconds, most first, exchanging records as the game always has.
void sort_scores();
// Exchanges two names as texts, each copied up to and including its NUL (at most 20 bytes).
void swap_name_texts(char (&a)[kNameFieldSize], char (&b)[kNameFieldSize]);

// The start of an entry from the state the last one ended in.
NameEntry begin_name_entry();
// The wheel's character into the name at the current position (every frame, before drawing).
void show_wheel_character(NameEntry& entry);
// The entry's actions on this frame's flags: ESC, volume, then (when not locked out) down, up,
// next, erase and accept; then the lock-out count.
void name_entry_act(NameEntry& entry);
// The name into the tenth row with `seconds`, sorted and saved; the state kept for the next entry.
void finish_name_entry(const NameEntry& entry, int seconds);

void enter_name(int seconds);
void show_scores();
void draw_scores();
