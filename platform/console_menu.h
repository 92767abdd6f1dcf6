#pragma once

// Ends the game the handheld's way: changes the working directory to "/usr/gp2x" and replaces
// the process with the console's menu program "/usr/gp2x/gp2xmenu" (its path as its only
// argument). Returns -1 only when the menu program could not be started; the caller then ends
// as the game's own rules say.
int run_console_menu();

// The same, with `program_name` as the menu program's only argument (its argv[0]) in place of
// its path, for a game that hands the program its bare name. The program is still started by
// its whole path, so a file of that name in the game's own folder is never run.
int run_console_menu(const char* program_name);
