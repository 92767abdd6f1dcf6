#include "framework/key_line_loop.h"

#include <cstring>

int key_line_scan_with_comma(const char** position, const char* key_set, char* token,
                             size_t token_size, bool* too_long) {
    if (too_long != nullptr)
        *too_long = false;
    if (token_size < 2 || token_size > 511)
        return 0;
    // Scanned into a wider buffer first, so a token that does not fit can be told from one that
    // just fits.
    char wide[512];
    if (key_line_scan(position, key_set, wide, token_size + 1) == 0)
        return 0;
    size_t length = std::strlen(wide);
    const size_t room = token_size - 2;
    if (length > room) {
        length = room;
        if (too_long != nullptr)
            *too_long = true;
    }
    std::memcpy(token, wide, length);
    token[length] = ',';
    token[length + 1] = '\0';
    return 1;
}

int token_numbers(KeyLineToken& token, long* values, int count) {
    int found = 0;
    while (found < count && token.next_number(values[found]))
        ++found;
    return found;
}
