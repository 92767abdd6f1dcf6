// The predators' decisions: every 25 frames a predator heads for the busiest current, chases the
// player or turns at random; the last three chase the player in every frame. The currents' table
// index stands for a cell of a grid four cells wide (row index / 4, column index % 4).
#pragma once

#include <cstdint>

// A predator decides when its timer has passed this.
constexpr int16_t kDecisionPeriod = 24;
// The grid of the currents is this many cells wide.
constexpr int16_t kGridWidth = 4;

// The decision step of active predator k.
void predator_decision_step(int k);

// Points predator k toward the player: by positions when both are in the same current, else by
// grid cells.
void predator_chase(int k);

// Points predator k toward the current with the most fish (the lowest index on a tie, current 0
// when all are empty). Returns 1 when the predator is already in it (direction unchanged), else 0.
int predator_seek_current(int k);
