// The files an attack puts where a game loads its data, for the tests of the loaders' refusals: a
// FIFO, which a loader's open would wait on for ever, and a huge file, which would hold it up for
// minutes. Each kind comes with the cause the refusal gives.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// How long a load may take before a test calls it held up.
constexpr unsigned kLoadPatienceSeconds = 10;
// Past the loaders' limit: what an attack makes of a real file with truncate.
constexpr uint64_t kHugeDataFileSize = 128ull * 1024 * 1024;

struct RefusedFileKind {
    const char* what;                       // "FIFO", "huge file": for a failure's message
    void (*make)(const std::string& path);  // puts one at `path`
    const char* cause;                      // the refusal's cause, as SDL's error gives it
    const char* cause_pattern;              // the same as a GoogleTest regular expression
};

// A FIFO in place of what stood at the path, and the file there (a line of text where there was
// none) followed by zeros up to kHugeDataFileSize.
extern const RefusedFileKind kRefusedFileKinds[2];

// Expects `load`, run in a child process that an alarm ends after kLoadPatienceSeconds (so a load
// that waits on a FIFO fails the test instead of hanging it), to end the program with `status`
// and nothing on standard error but one line matching `line_pattern`.
void expect_load_ends_program(const std::function<void()>& load, int status,
                              const std::string& line_pattern, const std::string& context);
