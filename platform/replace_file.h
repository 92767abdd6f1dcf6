// Replacing a file whole: the new content goes to a temporary file beside it (the file's name and
// ".new"), is flushed to storage, and the temporary file is renamed over the file. A crash, a
// kill or a dying battery at any moment leaves either the old content or the new one, never a
// mix and never an empty file, even on the handheld's card (FAT, without a journal). Every game
// saves its table of best results this way.
#pragma once

#include <sys/types.h>

#include <cstddef>

struct ReplaceFileResult {
    // 0 when the file was replaced; otherwise the errno of the step that failed, or
    // kNotRegularFile.
    int error = 0;

    // Something other than a file or a folder (a device, a FIFO, a socket) stands at the path.
    static constexpr int kNotRegularFile = -1;

    bool ok() const { return error == 0; }
    // Why it failed, for a message: the system's text for the error.
    const char* reason() const;
};

// Replaces the file at `path` with the `size` bytes at `data`. A file already there keeps its
// permission bits; a new one gets `new_file_mode` less the umask (0666: like any file the program
// creates; a game whose file is made for owner and group passes 0660). A symbolic link is
// followed: the file it points to is replaced, the link stays.
//
// It fails, leaving whatever stands at `path` as it was and removing its temporary file, when the
// file may not be written (its permissions, or a folder that may not be written), when a folder
// or anything else that is not a plain file stands at `path`, and when a write, the flush or the
// rename fails (a full disk, an I/O error). A temporary file left by a save that was killed is
// replaced.
ReplaceFileResult replace_file(const char* path, const void* data, std::size_t size,
                               mode_t new_file_mode = 0666);
