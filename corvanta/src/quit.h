// The way out of the game: to the console's menu program.
#pragma once

// Closes the sample bank, frees the world, shuts SDL down and replaces the process with the
// console's menu program; when that cannot be started the program ends with status 0.
[[noreturn]] void quit_to_menu();
