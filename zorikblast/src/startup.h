// Start-up: SDL, the display, the mixer and the pad, then every asset with its loading
// percentage.
#pragma once

// Starts SDL (audio, video and the pad), the 320 x 240 16-bit screen, the mixer and the pad.
// Returns false when SDL or the video mode cannot be started (the latter with one line on
// standard error).
bool start_system();

// The whole program: start-up, the assets, then the main loop, which never ends; EXIT in the
// title menu replaces the process with the console's menu program. Returns 1 when SDL or the
// video mode cannot be started.
int game_main();
