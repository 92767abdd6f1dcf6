/*
 * Creates a uniquely named folder, optionally makes it the working directory, and undoes both on
 * destruction; a non-empty `previous_` is the sign that there is a directory to go back to.
 */
#include "temp_dir.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "files.h"

namespace fs = std::filesystem;

TempDir::TempDir(Mode mode) {
    std::string pattern = (fs::temp_directory_path() / "handheld-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X's in place, so it needs a writable, terminated copy.
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();  // no test can run without its folder
    }
    path_ = buffer.data();
    if (mode == Mode::enter) {
        previous_ = fs::current_path().string();
        fs::current_path(path_);
    }
}

TempDir::~TempDir() {
    // Error codes instead of exceptions, since a destructor must not throw.
    std::error_code ignored;
    if (!previous_.empty())
        fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
    const std::string full = file(name);
    write_file(full, content);
    return full;
}
