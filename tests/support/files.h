// Whole-file helpers for tests: fixtures written from strings, results read back as bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes `content` to `path` byte for byte, making its parent folders. Aborts the test program
// when the file cannot be written, since every check after it would be meaningless.
void write_file(const std::string& path, const std::string& content);

// The whole content of `path`; empty when it cannot be read.
std::string read_file(const std::string& path);
std::vector<uint8_t> read_bytes(const std::string& path);

// The whole content of an open stdio file (a tmpfile a test hands to code that reports there),
// read from its start.
std::string text_of(std::FILE* file);

bool file_exists(const std::string& path);

// Puts a FIFO at `path` in place of what stood there (making its parent folders): what a loader
// must not wait on. Aborts the test program when it cannot.
void make_fifo(const std::string& path);

// Makes the file at `path` `size` bytes long, what it held followed by zeros, without writing a
// block (a sparse file, as `truncate -s` makes one). Aborts the test program when it cannot.
void extend_file(const std::string& path, uint64_t size);
