/*
 * Writes table files that are wrong in content or length, starting from bytes of 0xff, and passes
 * a reader's measured heap peak on to the shared bound check.
 */
#include "tests/support/worst_table_file.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/allocation_peak.h"
#include "tests/support/files.h"

namespace {

// Past every 32-bit size and offset.
constexpr uint64_t kPast4GiB = (uint64_t{4} << 30) + 1;

}  // namespace

const char* describe(WorstTableFile kind) {
    switch (kind) {
    case WorstTableFile::every_byte_ff: return "every byte 0xff";
    case WorstTableFile::sparse_past_4_gib: return "a sparse file past 4 GiB";
    case WorstTableFile::one_byte_short: return "one byte short";
    }
    return "";
}

void write_worst_table_file(WorstTableFile kind, const std::string& path, size_t table_size) {
    // `table_size` must be at least 1 for the short kind, or the subtraction wraps. A 100-byte
    // table gives 99 bytes there and a head of 100 in the other kinds.
    const size_t head = kind == WorstTableFile::one_byte_short ? table_size - 1 : table_size;
    write_file(path, std::string(head, '\xff'));
    if (kind == WorstTableFile::sparse_past_4_gib)
        extend_file(path, kPast4GiB);
}

void expect_table_reader_peak(size_t peak) {
    expect_peak_within(peak, kTableReaderHeapBound, "the reading");
}
