#pragma once

// Ends the game the handheld's way: changes the working directory to "/usr/gp2x" and replaces
// the process with the console's menu program "/usr/gp2x/gp2xmenu" (its path as its only
// argument). Returns -1 only when the menu program could not be started; the caller then ends
// as the game's own rules say.
int run_console_menu();
