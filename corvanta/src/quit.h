// The way out of the game: to the console's menu program.
#pragma once

// Closes the sample bank, frees the world, shuts SDL down and replaces the process with the
// console's menu program; when that cannot be started the program ends with status 0.
[[noreturn]] void quit_to_menu();

// Leaves through quit_to_menu once the desktop window's close button has been pressed
// (platform/display.h): the window closes and the game ends as L + R ends it in a wait, from any
// screen, play included. Every loop of the game calls it beside leave_if_signalled.
void leave_if_closed();
