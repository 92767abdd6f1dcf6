// What a library prints on standard error by itself (libpng, under SDL_image, prints a line of its
// own before a failed load is reported), caught so that the game can fold it into its own one
// line about the file.
#pragma once

#include <functional>
#include <string>

// Runs `work` with standard error sent to a temporary file and returns what was written there, its
// lines joined by "; " and without a final newline. When no temporary file can be made, `work`
// runs with standard error as it is and "" is returned.
std::string run_catching_stderr(const std::function<void()>& work);
