// The file "topten" as gribbleton and corvanta read it: a table's bytes as far as the file goes,
// a new file made empty on the first start, and one line for whatever cannot be used fully. Each
// game builds its own table from the bytes; the file is written only through replace_file.
#pragma once

#include <sys/types.h>

// What the bytes read are good for.
enum class ToptenRead {
    unreadable,  // no file to read (a folder, a FIFO, an error, a missing file that cannot be
                 // made): the table stays as it was
    short_file,  // fewer bytes than a table (a new, empty file too): the game's defaults go over
    whole,       // a whole table: the file's first `size` bytes
};

// Reads up to `size` bytes of the file at `path` into `bytes`, leaving the rest as it was. A
// missing file is made empty with `mode` (never written with anything but a whole table); one
// that cannot be made is unreadable, without a word (a save names what stands in its way). Lines
// on standard error, each starting with `game`, name a file that cannot be read and a file of any
// size but 0 or `size`.
ToptenRead read_topten_file(const char* game, const char* path, unsigned char* bytes, int size,
                            mode_t mode);
