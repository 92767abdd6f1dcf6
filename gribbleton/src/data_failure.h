// The orderly end when a data file that play cannot do without is missing or damaged.
#pragma once

#include <string>

// Writes `line` and a newline to standard error, closes the sample bank and SDL and ends the
// program with exit status 1.
[[noreturn]] void end_for_bad_data(const std::string& line);
