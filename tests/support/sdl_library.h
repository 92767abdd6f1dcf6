// Which SDL 1.2 library a test program runs on: the classic one, or the compatibility library
// over SDL 2 that ./play uses at every scale above 1, chosen at run time with LD_LIBRARY_PATH.
// add_unit_test(... BOTH_LIBRARIES) registers a program's tests on each and names the library
// in SDL_LIBRARY, so a test can tell the run that did not get the library it was meant for.
#pragma once

enum class SdlLibrary { classic, compat };

// "classic" or "compat".
const char* describe(SdlLibrary library);

// The library this process runs on: the compatibility library calls itself 1.2.50 or later,
// the classic one 1.2.15.
SdlLibrary running_sdl_library();

// The library the test's registration meant it to run on: SDL_LIBRARY in its environment
// ("classic" or "compat"); classic when it is not set, as a program started by hand runs.
SdlLibrary registered_sdl_library();
