#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kTemporarySuffix[] = ".new";
constexpr mode_t kPermissionBits = 07777;

// The file that a save at `path` replaces: the one a symbolic link points to, or `path` itself.
std::string file_behind(const char* path) {
    struct stat link;
    if (::lstat(path, &link) == 0 && S_ISLNK(link.st_mode)) {
        char* resolved = ::realpath(path, nullptr);
        if (resolved != nullptr) {
            std::string target(resolved);
            std::free(resolved);
            return target;
        }
    }
    return path;
}

std::string folder_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, const void* data, std::size_t size) {
    const char* rest = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, rest, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return false;
        if (written == 0) {
            errno = ENOSPC;  // a file system that takes nothing more is full
            return false;
        }
        rest += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Creates the temporary file. One that is already there was left by a save that was killed
// before its rename: it holds nothing of value and goes.
// `mode` is a new file's, less the umask, which open() applies.
int create_temporary(const std::string& temporary, mode_t mode) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    int fd = ::open(temporary.c_str(), flags, mode);
    if (fd < 0 && errno == EEXIST && ::unlink(temporary.c_str()) == 0)
        fd = ::open(temporary.c_str(), flags, mode);
    return fd;
}

// The folder's entry for the renamed file reaches storage only when the folder is flushed too.
// Some file systems refuse that for folders; the file itself is flushed by then.
void flush_folder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

ReplaceFileResult failed(int error, int fd, const std::string& temporary) {
    if (fd >= 0)
        ::close(fd);
    ::unlink(temporary.c_str());
    return ReplaceFileResult{error};
}

}  // namespace

const char* ReplaceFileResult::reason() const {
    if (error == kNotRegularFile)
        return "not a regular file";
    return std::strerror(error);
}

ReplaceFileResult replace_file(const char* path, const void* data, std::size_t size,
                               mode_t new_file_mode) {
    const std::string target = file_behind(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return ReplaceFileResult{EISDIR};
    if (exists && !S_ISREG(old.st_mode))
        return ReplaceFileResult{ReplaceFileResult::kNotRegularFile};
    // A file the player made read-only stays as it is, as a plain write into it would.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return ReplaceFileResult{errno};

    const std::string temporary = target + kTemporarySuffix;
    const int fd = create_temporary(temporary, new_file_mode & kPermissionBits);
    if (fd < 0)
        return ReplaceFileResult{errno};
    // A file system without permission bits (FAT) may refuse this; the content matters more.
    if (exists)
        ::fchmod(fd, old.st_mode & kPermissionBits);
    if (!write_all(fd, data, size) || ::fsync(fd) != 0)
        return failed(errno, fd, temporary);
    if (::close(fd) != 0)
        return failed(errno, -1, temporary);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return failed(errno, -1, temporary);
    flush_folder(folder_of(target));
    return ReplaceFileResult{};
}
