// Small file helpers: whole-file reads and writes that skip unchanged outputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

// Reads a whole file; throws ValueError naming the path when it cannot be read.
std::vector<uint8_t> read_binary_file(const std::string& path);
std::string read_text_file(const std::string& path);

// Writes bytes to path, creating missing parent folders. A file that already holds exactly
// these bytes is left alone (so its time stamp does not change). Returns true if it wrote.
bool write_file_if_changed(const std::string& path, const std::vector<uint8_t>& bytes);

// The folder part of a path ("a/b/c.txt" -> "a/b", "c.txt" -> ".").
std::string parent_folder(const std::string& path);

// Resolves a path written inside a source file: absolute paths stay, relative ones are
// taken from the source file's folder.
std::string resolve_relative(const std::string& source_file, const std::string& path);

}  // namespace assetc
