// Key-line text: the plain-text format of the games' ".elf" data files.
//
// A key line is a one-character key, ":" and comma-separated values, without blanks, e.g. "w:boom"
// or "e:4,0,0,1". Every reader loads the whole file with KeyLineText::read, then takes one key line
// after another with key_line_scan and splits each token with KeyLineToken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// Finds the next key line at or after `position` whose key is one of the characters of `key_set`.
//
// Which line is a key line: the character just before the first ":" of a line is its key candidate;
// when it is in `key_set` the token starts at it, otherwise (or when the line begins with ":") the
// whole line is skipped. The token runs from the key up to the first blank, tab, CR, LF, backslash
// or NUL; it is copied into `key_token` and NUL-terminated. A token longer than token_size - 1
// characters is cut there: the buffer is never written past its end.
//
// Returns 1 with the token copied and `position` moved to the end of the token's line (its LF, or
// the terminating NUL of the text); returns 0 when the text ends first, with `key_token` unchanged.
int key_line_scan(const char*& position, const char* key_set, char* key_token, size_t token_size);
int key_line_scan(const char** position, const char* key_set, char* key_token, size_t token_size);
// Readers that keep a mutable cursor into their text.
int key_line_scan(char*& position, const char* key_set, char* key_token, size_t token_size);
int key_line_scan(char** position, const char* key_set, char* key_token, size_t token_size);

// How reading a whole text file went.
enum class TextReadResult {
    ok,           // the whole file is in memory
    open_failed,  // the file could not be opened (or its descriptor was below the reader's lowest)
    no_memory,    // the buffer for the text could not be allocated
    short_read,   // the one read returned fewer bytes than the file holds
    not_regular_file,  // a directory, a FIFO, a device: nothing a data file can be
    too_large,         // larger than kKeyLineTextMaxSize
};

// The largest text a reader takes: far above every data file of the games (the largest, a level,
// holds some 55 KB), far below what would stall or exhaust the handheld's 64 MB.
constexpr size_t kKeyLineTextMaxSize = 4 * 1024 * 1024;

// The whole content of a text file, read in one piece into a zero-filled buffer of its size plus
// one byte, so it is always NUL-terminated. The buffer is freed by release() or by the destructor.
class KeyLineText {
public:
    KeyLineText() = default;
    ~KeyLineText() { release(); }
    KeyLineText(const KeyLineText&) = delete;
    KeyLineText& operator=(const KeyLineText&) = delete;

    // Opens `path` read-only, takes its size by seeking to its end and back, allocates size + 1
    // zeroed bytes and reads the size in one read. A descriptor below `lowest_descriptor` counts as
    // a failed open (the descriptor is closed). Anything but a regular file, and a file larger
    // than kKeyLineTextMaxSize, is refused before any buffer is allocated (a FIFO without a writer
    // does not hold it up). On any failure nothing is kept.
    TextReadResult read(const char* path, int lowest_descriptor = 0);

    // The text, NUL-terminated; nullptr when nothing was read.
    const char* data() const { return text_; }
    char* data() { return text_; }
    size_t size() const { return size_; }
    // The system's error number of the last failed read (EISDIR for a directory), 0 for none.
    int error() const { return error_; }

    void release();

private:
    char* text_ = nullptr;
    size_t size_ = 0;
    int error_ = 0;
};

// One line for standard error, without its newline, that names the file and why it was not read,
// e.g. "bmp/mine.elf: not a regular file: Is a directory"; "" for ok. `error` is what
// KeyLineText::error gives (0: no system error text is added).
std::string text_read_message(const char* path, TextReadResult result, int error = 0);

// The number of lines of a text (1 + its LFs): every record line of a key-line file takes a line of
// its own, so no more records than this can be given.
long text_line_count(const char* text);

// Allocation used for the text buffer; calloc unless a test replaces it to simulate no memory.
using TextAllocator = void* (*)(size_t count, size_t size);
extern TextAllocator key_line_text_allocator;

// Splits one token as the readers need it: the key is the character before the first ":", the rest
// is either a run of numbers separated by "," or one name taken whole. The token is not modified.
class KeyLineToken {
public:
    explicit KeyLineToken(const char* token);

    // The key character; '\0' when the token has no ":".
    char key() const { return key_; }

    // Reads the next number: separators in a row count as one (an empty field is passed over), the
    // field is read like strtol in base 10 (optional sign, digits; what follows the digits is
    // ignored, a field without digits reads 0). Returns false, leaving `value` alone, when no field
    // is left.
    bool next_number(long& value);

    // Everything after the first ":" up to the end of the token, any ":" in it kept; "" when the
    // token has no ":".
    const char* name() const { return values_; }

private:
    char key_ = '\0';
    const char* values_ = "";
    const char* cursor_ = "";
};
