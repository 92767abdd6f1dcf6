/*
 * Builds the two obstructing files from one table and checks, in a child process, how a load ends
 * on them. The table gives each cause twice, as plain text and as a regular expression with its
 * parentheses escaped.
 */
#include "tests/support/refused_files.h"

#include <gtest/gtest.h>

#include "tests/support/child.h"
#include "tests/support/files.h"

namespace {

void make_huge(const std::string& path) {
    if (!file_exists(path))
        write_file(path, "a file of its kind, as far as its loader would see");
    extend_file(path, kHugeDataFileSize);
}

}  // namespace

const RefusedFileKind kRefusedFileKinds[2] = {
    {"FIFO", make_fifo, "not a regular file", "not a regular file"},
    {"huge file", make_huge, "too large for a data file (more than 32 MiB)",
     "too large for a data file \\(more than 32 MiB\\)"},
};

void expect_load_ends_program(const std::function<void()>& load, int status,
                              const std::string& line_pattern, const std::string& context) {
    // The anchors tie the pattern to all of standard error, from its first character to the final
    // newline.
    EXPECT_EXIT(
        {
            end_by_alarm_after(kLoadPatienceSeconds);
            load();
        },
        testing::ExitedWithCode(status), "^" + line_pattern + "\n$")
        << context;
}
