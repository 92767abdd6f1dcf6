// Reading what callgrind wrote: the instruction count of one output file.
#pragma once

#include <cstdint>
#include <string>

// The instructions counted in a callgrind output file's text: its "totals:" line, or its
// "summary:" line when there is no totals line. -1 when it has neither.
int64_t callgrind_total(const std::string& text);
