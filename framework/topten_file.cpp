#include "framework/topten_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/read_table_file.h"

namespace {

// A new "topten" is made empty on the first start, as the games always did when they opened the
// file to read it; nothing else is ever written but a whole table. False when it cannot be made.
bool create_empty_file(const char* path, mode_t mode) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

}  // namespace

ToptenRead read_topten_file(const char* game, const char* path, unsigned char* bytes, int size,
                            mode_t mode) {
    const TableFileRead read = read_table_file(path, bytes, static_cast<size_t>(size));
    switch (read.outcome) {
    case TableFileRead::Outcome::missing:
        // FIX(topten-not-created): guards against a file that cannot be made (a folder that may not
        // be written) giving the defaults; the table stays empty, and a save says what it finds.
        if (!create_empty_file(path, mode))
            return ToptenRead::unreadable;
        break;
    case TableFileRead::Outcome::not_regular_file:
    case TableFileRead::Outcome::failed:
        std::fprintf(stderr, "%s: cannot read %s: %s; the table starts empty\n", game, path,
                     read.reason());
        return ToptenRead::unreadable;
    case TableFileRead::Outcome::read: break;
    }
    // An empty file is the first start's, and says nothing.
    if (read.size > 0 && read.size < size) {
        std::fprintf(stderr,
                     "%s: %s holds %lld of its %d bytes; the table starts from its defaults\n",
                     game, path, read.size, size);
    } else if (read.size > size) {
        std::fprintf(stderr, "%s: %s holds %lld bytes, not %d; the bytes past them are not read\n",
                     game, path, read.size, size);
    }
    return read.got < static_cast<size_t>(size) ? ToptenRead::short_file : ToptenRead::whole;
}
