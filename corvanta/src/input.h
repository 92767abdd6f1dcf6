// The pad during play.
#pragma once

// Takes every pending event off the queue and acts on it: directions steer the player's fish (and
// stay in force after release), L pauses, R shows the help, A resumes or restarts, B boosts, X
// toggles the mini-map, the volume buttons step the volume. Returns 1 when the player asks to quit
// (L + R, or SDL's quit event), else 0.
int game_input();
