/*
 * Puts one kind of file after another at a path and asks loadable_file whether a loader may have
 * it. Each check runs in a child process under an alarm, so one that blocks fails its case instead
 * of hanging the run. The child reports through its exit status, and SDL's error must be untouched
 * after a pass and give the cause after a refusal.
 */
#include "platform/loadable_file.h"

#include <SDL.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr unsigned kPatienceSeconds = 10;
constexpr uint64_t kMiB = 1024 * 1024;

struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;  // puts it at the path
    bool loadable;
    const char* cause;  // SDL's error after a refusal
};

const char kNotRegular[] = "not a regular file";
const char kTooLarge[] = "too large for a data file (more than 32 MiB)";

// Starts with a few real bytes and grows the file to the size, so the large cases need no buffer
// of that size.
void write_sized(const std::string& path, uint64_t size) {
    write_file(path, "RIFF");
    extend_file(path, size);
}

TEST(LoadableFile, OnlyARegularFileWithinTheLimitGoesToALoader) {
    const Case cases[] = {
        {"a regular file", [](const std::string& p) { write_file(p, "BM"); }, true, ""},
        {"a file at the limit", [](const std::string& p) { write_sized(p, 32 * kMiB); }, true, ""},
        {"a missing file", [](const std::string&) {}, true, ""},
        {"a FIFO", [](const std::string& p) { make_fifo(p); }, false, kNotRegular},
        {"a folder", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }, false,
         "not a regular file: Is a directory"},
        {"a file a byte past the limit",
         [](const std::string& p) { write_sized(p, 32 * kMiB + 1); }, false, kTooLarge},
        {"a huge sparse file", [](const std::string& p) { write_sized(p, 1024 * 1024 * kMiB); },
         false, kTooLarge},
        {"a device", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }, false,
         kNotRegular},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("data.bin");
        c.make(path);
        // In a child with an alarm: a check that opened the FIFO would wait there for a writer.
        const int status = run_in_child_for(kPatienceSeconds, [&] {
            // A marker that a passing check has to leave in place; a refusal has to replace it
            // with the cause.
            SDL_SetError("as it was");
            const bool loadable = loadable_file(path.c_str());
            const std::string error = SDL_GetError();
            const bool right_error = loadable ? error == "as it was" : error == c.cause;
            if (loadable != c.loadable || !right_error) {
                std::fprintf(stderr, "%s: %s, SDL's error \"%s\"\n", c.what,
                             loadable ? "passed" : "refused", error.c_str());
                // A failed expectation in the child would not reach the parent's results, so the
                // child prints the details and returns 1.
                return 1;
            }
            return 0;
        });
        // A child stopped by the alarm gives 128 plus the signal's number, which tells a check
        // that waited from one that answered wrongly.
        EXPECT_EQ(0, status) << c.what << (status == 128 + SIGALRM ? ": waited" : "");
    }
}

}  // namespace
