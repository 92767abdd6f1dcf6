/*
 * Writes, reads and reshapes the files tests use as fixtures. Helpers that prepare a file abort
 * with a message on a failure they detect, while those that read or look give an empty or false
 * result.
 */
#include "files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

void write_file(const std::string& path, const std::string& content) {
    const fs::path file(path);
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << content;
    if (!out) {
        std::fprintf(stderr, "cannot write the test file %s\n", path.c_str());
        std::abort();
    }
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A stream that did not open yields no characters, hence the empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> read_bytes(const std::string& path) {
    const std::string content = read_file(path);
    return std::vector<uint8_t>(content.begin(), content.end());
}

bool file_exists(const std::string& path) {
    std::error_code ignored;
    // The error_code overload returns false on an error instead of throwing.
    return fs::exists(path, ignored);
}

void make_fifo(const std::string& path) {
    const fs::path file(path);
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::error_code ignored;
    // mkfifo refuses a path that exists. A failed removal needs no check here, since mkfifo then
    // fails and aborts.
    fs::remove(file, ignored);
    if (::mkfifo(path.c_str(), 0644) != 0) {
        std::fprintf(stderr, "cannot make the test FIFO %s\n", path.c_str());
        std::abort();
    }
}

void extend_file(const std::string& path, uint64_t size) {
    // The file must already exist, and a size below its present one cuts it short.
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) {
        std::fprintf(stderr, "cannot extend the test file %s\n", path.c_str());
        std::abort();
    }
}

std::string text_of(std::FILE* file) {
    std::string text;
    std::rewind(file);
    // An int, so that a 0xFF byte is not taken for EOF.
    int c = 0;
    while ((c = std::fgetc(file)) != EOF)
        text.push_back(static_cast<char>(c));
    return text;
}
