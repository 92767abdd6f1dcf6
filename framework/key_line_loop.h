// The reading loop of the key-line readers that take numbers: each key line of a text, split into
// its key and its first numbers. The token is scanned with a "," appended, so every value, the
// last one included, is followed by a separator.
#pragma once

#include <cstddef>
#include <cstring>

#include "framework/key_line.h"

// Like key_line_scan, with a "," after the copied characters: `token` (token_size characters,
// at most 511) takes at most token_size - 2 characters of the line. A longer token is cut, and
// `too_long`, when given, tells so (it is false otherwise).
int key_line_scan_with_comma(const char** position, const char* key_set, char* token,
                             size_t token_size, bool* too_long);

// Reads up to `count` numbers from the values of `token`; returns how many the token had.
int token_numbers(KeyLineToken& token, long* values, int count);

// One key line: its key and its first numbers.
constexpr int kKeyLineMaxValues = 12;
struct KeyLineValues {
    const char* token =
        "";  // the token as the file has it (without the appended ","), for a message
    char key = '\0';
    long v[kKeyLineMaxValues] = {};  // values the line lacks read 0
    int n = 0;                       // how many values the line has, at most kKeyLineMaxValues
};

// The reading loop: each key line that `scan` finds in `text`, in order,
// split into its key and numbers and handed to `handle`. A token too long for the TokenSize-byte
// buffer is handed on without values, so it is passed over as a line of its kind that lacks them.
using KeyLineScanner = int (*)(const char** position, char* token, bool* too_long);
template <size_t TokenSize, typename Handler>
void for_each_key_line(const char* text, KeyLineScanner scan, Handler handle) {
    const char* position = text;
    char token[TokenSize];
    char written[TokenSize];
    bool too_long = false;
    while (scan(&position, token, &too_long) == 1) {
        KeyLineToken split(token);
        KeyLineValues line;
        std::strcpy(written, token);
        const size_t length = std::strlen(written);
        if (length > 0 && written[length - 1] == ',')
            written[length - 1] = '\0';
        line.token = written;
        line.key = split.key();
        line.n = too_long ? 0 : token_numbers(split, line.v, kKeyLineMaxValues);
        handle(line);
    }
}
