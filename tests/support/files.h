// Whole-file helpers for tests: fixtures written from strings, results read back as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes `content` to `path` byte for byte, making its parent folders. Aborts the test program
// when the file cannot be written, since every check after it would be meaningless.
void write_file(const std::string& path, const std::string& content);

// The whole content of `path`; empty when it cannot be read.
std::string read_file(const std::string& path);
std::vector<uint8_t> read_bytes(const std::string& path);

bool file_exists(const std::string& path);
