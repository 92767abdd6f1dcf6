/*
 * Reads a file into the caller's buffer and reports the result as an outcome, a byte count and an
 * errno. The path is opened first and its kind checked on the descriptor, so the file checked is
 * the one read.
 */
#include "platform/read_table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

const char* TableFileRead::reason() const {
    if (outcome == Outcome::not_regular_file)
        return "not a regular file";
    return std::strerror(error);
}

TableFileRead read_table_file(const char* path, void* bytes, std::size_t size) {
    TableFileRead result;
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.error = errno;
        if (errno == EISDIR)
            result.outcome = TableFileRead::Outcome::not_regular_file;
        else
            result.outcome =
                errno == ENOENT ? TableFileRead::Outcome::missing : TableFileRead::Outcome::failed;
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.outcome = TableFileRead::Outcome::not_regular_file;
        return result;
    }
    result.size = static_cast<long long>(info.st_size);
    char* into = static_cast<char*>(bytes);
    // One read may return less than asked, so this goes on until the buffer is full or the file
    // ends. A 100-byte file in a 400-byte buffer still counts as read, with got at 100.
    while (result.got < size) {
        const ssize_t n = ::read(fd, into + result.got, size - result.got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Kept before close, which may change errno.
            result.error = errno;
            ::close(fd);
            result.outcome = TableFileRead::Outcome::failed;
            return result;
        }
        if (n == 0)
            break;
        result.got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.outcome = TableFileRead::Outcome::read;
    return result;
}
