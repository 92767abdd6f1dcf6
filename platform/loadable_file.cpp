#include "platform/loadable_file.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

// FIX(loadable-file): guards against a loader's open waiting for ever on a FIFO (SIGINT and SIGTERM
// unanswered) and its read of a huge file taking minutes: stat looks without opening.
bool loadable_file(const char* path) {
    struct stat info;
    // Nothing to look at: the loader fails on it and says so itself.
    if (::stat(path, &info) != 0)
        return true;
    if (!S_ISREG(info.st_mode)) {
        std::string reason = "not a regular file";
        if (S_ISDIR(info.st_mode))
            reason += std::string(": ") + std::strerror(EISDIR);
        SDL_SetError("%s", reason.c_str());
        return false;
    }
    if (static_cast<uint64_t>(info.st_size) > kLoadableFileMaxSize) {
        SDL_SetError("too large for a data file (more than %d MiB)",
                     static_cast<int>(kLoadableFileMaxSize / (1024 * 1024)));
        return false;
    }
    return true;
}

SDL_RWops* open_loadable_file(const char* path) {
    return loadable_file(path) ? SDL_RWFromFile(path, "rb") : nullptr;
}
