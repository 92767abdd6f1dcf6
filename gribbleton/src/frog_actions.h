// What the pad and the enemy behaviour make a frog do: walk, turn, jump, drop, stop, hop, fire.
#pragma once

#include <cstdint>

void frog_walk_left(int i);
void frog_walk_right(int i);
void frog_move_up(int i);
void frog_move_down(int i);
void frog_down(int i);
void frog_hop(int i);
void frog_face_up_left(int i);
void frog_face_up_right(int i);
void frog_fire(int i, int16_t weapon_kind);
