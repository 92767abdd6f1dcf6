// Movement of the fish and the predators: the currents' drift, their own moves and the world's
// edges, and the random turn they all take.
#pragma once

#include <cstdint>

// A new direction after `old`: a drawn keypad code other than `old` and 5; after a straight
// direction (and 0) one more than drawn, so it can be 5 or 10, which the next move handles.
int16_t turn_random(int16_t old);

// Moves (x, y) by `step` pixels along keypad direction `direction`; returns false (and moves
// nothing) for 5 or a code outside 1-9.
bool keypad_move(int16_t& x, int16_t& y, int16_t direction, int16_t step);

// One frame of movement: the boost falls by 2, every living fish drifts with its current and
// swims its own way, every active predator swims, and whoever crossed an edge is put back inside
// and turned.
void move_all();
