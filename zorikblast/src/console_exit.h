#pragma once

// Ends the game the handheld's way: the console's menu program replaces the process. When it
// cannot be started, SDL is shut down and the program ends with status 1; nothing is drawn after.
[[noreturn]] void exit_to_console_menu();
