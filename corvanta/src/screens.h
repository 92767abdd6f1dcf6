// The screens between plays: the help sequence, and the start screen over the mini-map.
#pragma once

// "bmp/help.bmp", "bmp/controls.bmp" and the top ten, each until a button; L + R leave through
// quit_to_menu.
void show_help();

// The first view: the mini-map with its HUD under the message box "SAVE THE FISH" and the corner
// badge, until a button.
void show_save_the_fish();
