#pragma once
// SDL shut down when the program exits, on both SDL libraries.
//
// The SDL 1.2 compatibility library over SDL 2 unloads SDL 2 as the process ends. A game that
// exits without SDL_Quit (a missing data file, the console's menu program not starting, a
// failure at start-up) leaves SDL 2's audio thread running into that, and it crashes through
// the cleared pointers now and then. With SDL shut down first, the thread has ended.

// Registers SDL_Quit to run at exit, once per program; later calls do nothing. Call it once SDL
// or its mixer has started, from main's course rather than from a static object's constructor:
// SDL_Quit then runs before the destructors of the statics (the event filter's chain among them)
// that it may still use. display_set_video_mode calls it.
void shut_sdl_down_at_exit();
