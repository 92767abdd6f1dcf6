// The key-line scanner over any text: it ends, moves forward on every line it finds, stops each
// position on a line end, never writes past its token buffer, and the token splitter ends too.
#include <cstdint>
#include <cstring>
#include <string>

#include "framework/key_line.h"
#include "fuzz_check.h"
#include "fuzz_support.h"

namespace {

void scan_with(const std::string& text, const char* key_set, size_t token_size) {
    // The token buffer is followed by guard bytes that must stay as they are.
    constexpr size_t kGuard = 8;
    char buffer[64 + kGuard];
    std::memset(buffer, 0x5a, sizeof buffer);
    const char* position = text.c_str();
    size_t found = 0;
    while (key_line_scan(position, key_set, buffer, token_size) == 1) {
        FUZZ_CHECK(*position == '\n' || *position == '\0');
        FUZZ_CHECK(position >= text.c_str() && position <= text.c_str() + text.size());
        FUZZ_CHECK(std::strlen(buffer) < token_size);
        FUZZ_CHECK(std::strchr(key_set, buffer[0]) != nullptr);
        ++found;
        FUZZ_CHECK(found <= text.size());
        KeyLineToken token(buffer);
        long value = 0;
        size_t numbers = 0;
        while (token.next_number(value))
            FUZZ_CHECK(++numbers <= token_size);
        if (*position == '\0')
            break;
    }
    for (size_t k = token_size; k < sizeof buffer; ++k)
        FUZZ_CHECK(static_cast<unsigned char>(buffer[k]) == 0x5a);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The readers scan a text that ends in NUL; a NUL inside ends it early, as it does for them.
    const std::string text = fuzz_text(data, size);
    scan_with(text, "#w", 64);
    scan_with(text, "eq#sf", 16);
    scan_with(text, ":", 1);
    return 0;
}
