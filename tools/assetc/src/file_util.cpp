/*
 * Reads and writes whole files and works out paths, reporting input and output failures as
 * ValueError. Writing first compares the old content, then creates the folder, fills a temporary
 * file and renames it over the target, in that order. Relative paths are joined to the folder of
 * the file that mentions them.
 */
#include "file_util.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "source_error.h"

namespace assetc {

namespace fs = std::filesystem;

std::vector<uint8_t> read_binary_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ValueError("cannot read '" + path + "': " + std::strerror(errno));
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

std::string read_text_file(const std::string& path) {
    std::vector<uint8_t> bytes = read_binary_file(path);
    // The bytes come from a binary read, so line endings arrive as stored.
    return std::string(bytes.begin(), bytes.end());
}

bool write_file_if_changed(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The error_code form does not throw; if the check fails, the file counts as absent and is
    // written.
    if (fs::exists(path, ec)) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        if (in.good() || in.eof()) {
            if (old == bytes)
                return false;
        }
    }
    fs::path parent = fs::path(path).parent_path();
    // A bare file name has no parent, and there is no folder to create.
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec)
            throw ValueError("cannot create folder '" + parent.string() + "': " + ec.message());
    }
    // Write to a neighbour file and rename it, so a failed write never leaves half a file.
    std::string temp = path + ".assetc-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw ValueError("cannot write '" + temp + "': " + std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late failure such as a full disk shows in the stream's
        // state before the rename.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            throw ValueError("cannot write '" + temp + "'");
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        // A second error code keeps the rename's own message for the exception below.
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw ValueError("cannot write '" + path + "': " + ec.message());
    }
    return true;
}

std::string parent_folder(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

std::string resolve_relative(const std::string& source_file, const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return path;
    // Normalising works on the text alone, without touching the disk: "../d.png" named in
    // "a/b/c.txt" becomes "a/d.png".
    return (fs::path(parent_folder(source_file)) / path).lexically_normal().string();
}

}  // namespace assetc
