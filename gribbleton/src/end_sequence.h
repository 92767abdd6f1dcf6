// The end of the game: the name entry of a winner, the table and the closing picture, and the
// return to the console's menu.
#pragma once

// Frames of the name entry until the entry is saved (or the desktop window is closed), paced on
// frame_clock.
void run_name_entry();

// The end: name entry for a winner, the table and the closing picture, then the console's menu.
// Returns what main returns when the menu cannot be started.
int run_end_sequence();
// Closes the sample bank and SDL and starts the console's menu; 0 when that fails.
int close_and_start_menu();
