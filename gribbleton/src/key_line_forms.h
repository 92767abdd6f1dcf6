// Key-line scanning as the sprite-type and level readers do it: the token comes back with a ","
// appended, so every value, the last one included, is followed by a separator.
#pragma once

#include <cstddef>

#include "framework/key_line.h"

// Like key_line_scan, with a "," after the copied characters: `token` (token_size characters,
// at most 511) takes at most token_size - 2 characters of the line. A longer token is cut, and
// `too_long`, when given, tells so (it is false otherwise).
int key_line_scan_with_comma(const char** position, const char* key_set, char* token, size_t token_size,
                             bool* too_long);

// Reads up to `count` numbers from the values of `token`; returns how many the token had.
int token_numbers(KeyLineToken& token, long* values, int count);
