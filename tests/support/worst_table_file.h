// The worst files a reader of a table of best results meets, the same for every game's table:
// every byte 0xff (names without their terminator, every number -1 or its largest), the same at
// the head of a sparse file past 4 GiB, and one byte short. Each game's tests say what its reader
// makes of them.
#pragma once

#include <cstddef>
#include <string>

enum class WorstTableFile { every_byte_ff, sparse_past_4_gib, one_byte_short };

// "every byte 0xff", "a sparse file past 4 GiB" or "one byte short".
const char* describe(WorstTableFile kind);

// Writes the file of that kind at `path` for a table of `table_size` bytes.
void write_worst_table_file(WorstTableFile kind, const std::string& path, size_t table_size);

// A table's reader sizes nothing from its file: it reads at most the table into a buffer on its
// stack, whatever the file's length or content, so the heap it takes is what the C library takes
// for its one message (and, for a file it replaces, the save's paths).
constexpr size_t kTableReaderHeapBound = 4096;

// Holds a reader's peak (allocation_peak) to kTableReaderHeapBound where the build counts
// (expect_peak_within).
void expect_table_reader_peak(size_t peak);
