// What the pad and the enemy behaviour make a frog do: walk, turn, jump, drop, stop, hop, fire.
#pragma once

#include <cstdint>

// The weapon kinds that frog_fire takes.
constexpr int16_t kWeaponSpit = 0;
constexpr int16_t kWeaponBubble = 1;
constexpr int16_t kWeaponLightning = 2;
constexpr int16_t kWeaponKinds = 3;

// Ammunition that a lightning shot costs.
constexpr int16_t kLightningCost = 16;

void frog_walk_left(int i);
void frog_walk_right(int i);
void frog_move_up(int i);
void frog_move_down(int i);
void frog_down(int i);
void frog_hop(int i);
void frog_face_up_left(int i);
void frog_face_up_right(int i);
void frog_fire(int i, int16_t weapon_kind);
