// Reading what callgrind wrote: the instruction count of one output file, and the part of it
// spent in calls to one function.
#pragma once

#include <cstdint>
#include <string>

// The instructions counted in a callgrind output file's text: its "totals:" line, or its
// "summary:" line when there is no totals line. -1 when it has neither.
int64_t callgrind_total(const std::string& text);

// The instructions spent in calls to `function` (its inclusive cost: the function and all it
// calls), summed over every call the text records; 0 when it records none. Functions are matched
// by their whole name as callgrind writes it (a C function's plain name). -1 when a call's cost
// line cannot be read.
int64_t callgrind_inclusive(const std::string& text, const std::string& function);
