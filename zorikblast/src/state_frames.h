// The frame of each state: its logic and its drawing in their order, and every flip site. The
// game advances one step per flip; each flip is paced to the handheld's 60 Hz refresh and is
// followed by the pad's update.
#pragma once

#include "game.h"

// Flips the screen (paced) and brings the pad's button states up to date. Once the desktop
// window's close button has been pressed, the game leaves as EXIT leaves (the music halted).
void present();

// One pass of the main loop: the frame of the current state, then the flip.
void main_loop_pass(Game& game);

// The frame of one state (a value outside 0-5 does nothing).
void run_state_frame(Game& game);

// The title menu, in a loop of its own with its own flips, until PLAY is chosen: then it has
// set gamestate to the world intro and returns 1. EXIT ends the program.
int title_screen(Game& game);

// The pause, in a loop of its own with its own flips, until START is pressed anew.
void run_pause(Game& game);
