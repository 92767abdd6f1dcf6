// Reading a game's table of best results, whatever stands at its path: the file read as far as it
// goes into a buffer of the table's size. A FIFO, a device or a folder in its place is refused
// without a read (a FIFO without a writer cannot hold the game up), so the game can name it.
// The table's writing side is replace_file.h.
#pragma once

#include <cstddef>

struct TableFileRead {
    enum class Outcome {
        read,              // `got` bytes of the file are in the buffer
        missing,           // no file: a first run
        not_regular_file,  // a folder, a FIFO, a device
        failed,            // it could not be opened or read: `error` says why
    };
    Outcome outcome = Outcome::missing;
    std::size_t got = 0;  // bytes read, at most the buffer's size
    long long size = 0;   // the file's size, when read
    int error = 0;        // errno, when failed

    // Why it was not read, for a message: "not a regular file" or the system's text.
    const char* reason() const;
};

// Reads up to `size` bytes of the file at `path` into `bytes`; what it does not read is left as
// it was.
TableFileRead read_table_file(const char* path, void* bytes, std::size_t size);
