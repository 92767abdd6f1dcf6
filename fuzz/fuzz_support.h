// What the fuzz targets share: a working folder of their own for the files a reader opens, and
// standard error captured around a reader that reports there, without ever swallowing a
// sanitizer's report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Makes a fresh folder the working directory for the rest of the process and returns its path:
// in memory under /dev/shm when it is there (the targets write a file on every input), under the
// system's temporary folder otherwise. Call once, from LLVMFuzzerInitialize.
std::string fuzz_enter_work_folder(const char* name);

// Writes `size` bytes to `path`, replacing what was there; aborts when it cannot, since every
// check after it would be meaningless.
void fuzz_write_file(const char* path, const uint8_t* data, size_t size);

// Whether `text` (what a reader said) holds no more than one line: a file it cannot use fully is
// named once, never line after line.
bool fuzz_at_most_one_line(const std::string& text);

// The most text an input expands into: past the data texts' size cap (kKeyLineTextMaxSize,
// 4 MiB), so that the cap's refusal is reached too.
constexpr size_t kFuzzTextMaxSize = 4 * 1024 * 1024 + 4096;

// The text of a text reader's input. An input that starts with the line "%repeat" stands for a
// larger text, so a short input reaches the readers' limits (counts of 32767, frame caps, the
// sample bank's size, the 4 MiB text cap): after that line, each line "N*TEXT" stands for TEXT
// and its LF N times (N of 1 to 9 digits), any other line for itself once; a line whose TEXT
// ends with "\" stands without the "\" and the LF, so it can continue a line, and "\n" in a
// line stands for an LF, so a repeated piece can be several lines. The text stops growing at
// kFuzzTextMaxSize. Any other input is its own text.
std::string fuzz_text(const uint8_t* data, size_t size);

// Standard error sent to a file between start() and stop(). Made once (in LLVMFuzzerInitialize);
// from then on the sanitizers report to a copy of standard error as it was, so a report raised
// while standard error is captured is never lost.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    void start();
    // What was written since start(); standard error goes where it went before.
    std::string stop();

    // What `run` writes on standard error while it runs: start(), run(), stop().
    template <typename Run>
    std::string said_by(Run&& run) {
        start();
        run();
        return stop();
    }

private:
    int file_ = -1;
    int saved_ = -1;
};
