/*
 * Turns fuzz input into the text and files that readers take, and collects what they print. The
 * working folder has to be entered first, because the capture file and the relative paths given to
 * fuzz_write_file resolve against the current directory. StderrCapture holds one file open for its
 * lifetime: start() empties it and puts it in place of descriptor 2, and stop() puts the old
 * descriptor back and reads the file. Failing to enter the folder, or to open or write a file,
 * aborts the process.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Present only when a sanitizer runtime is linked in.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace {

[[noreturn]] void give_up(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

std::string fuzz_enter_work_folder(const char* name) {
    namespace fs = std::filesystem;
    // With an error code passed, a failed look at /dev/shm counts as "not a directory" instead of
    // throwing.
    std::error_code error;
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // mkdtemp overwrites the six X's in place, so this same string is the finished path that is
    // entered and returned.
    std::string pattern = (base / (std::string("fuzz-") + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0)
        give_up("the fuzz target's working folder");
    return pattern;
}

void fuzz_write_file(const char* path, const uint8_t* data, size_t size) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        give_up(path);
    size_t written = 0;
    // write() may take fewer bytes than asked, so each round continues where the last one ended.
    // With size 0 the loop is skipped and an empty file remains.
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n <= 0)
            give_up(path);
        written += static_cast<size_t>(n);
    }
    ::close(fd);
}

std::string fuzz_text(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    static const std::string kRepeat = "%repeat\n";
    if (input.compare(0, kRepeat.size(), kRepeat) != 0)
        return input;
    std::string text;
    size_t start = kRepeat.size();
    while (start < input.size() && text.size() < kFuzzTextMaxSize) {
        const size_t end = input.find('\n', start);
        const size_t next = end == std::string::npos ? input.size() : end + 1;
        std::string piece = input.substr(start, next - start);
        start = next;
        uint64_t times = 1;
        const size_t digits = piece.find_first_not_of("0123456789");
        // The limit of 9 digits keeps stoull in range and also rules out npos, which
        // find_first_not_of gives for a piece of digits only. "3*ab" gives digits 1, times 3 and
        // the piece "ab"; "0*ab" adds nothing.
        if (digits >= 1 && digits <= 9 && digits < piece.size() && piece[digits] == '*') {
            times = std::stoull(piece.substr(0, digits));
            piece.erase(0, digits + 1);
        }
        if (piece.size() >= 2 && piece.compare(piece.size() - 2, 2, "\\\n") == 0)
            piece.resize(piece.size() - 2);
        else if (end == std::string::npos && !piece.empty() && piece.back() == '\\')
            piece.pop_back();
        // "\n" inside a piece is an LF of its text, so a piece can be several lines.
        for (size_t at = piece.find("\\n"); at != std::string::npos; at = piece.find("\\n", at + 1))
            piece.replace(at, 2, "\n");
        // A line holding only "\" ends up empty here, and the division by piece.size() below needs
        // at least one byte.
        if (piece.empty())
            continue;
        // Whole copies while they fit, then the part of one that fills the text to its limit.
        const uint64_t room = kFuzzTextMaxSize - text.size();
        // With room for 10 bytes, a 4-byte piece and times 5, whole is 2, and the append below
        // adds the first 2 bytes of a third copy.
        const uint64_t whole = std::min<uint64_t>(times, room / piece.size());
        for (uint64_t k = 0; k < whole; ++k)
            text += piece;
        if (whole < times)
            text.append(piece, 0, static_cast<size_t>(kFuzzTextMaxSize - text.size()));
    }
    return text;
}

bool fuzz_at_most_one_line(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n') <= 1;
}

StderrCapture::StderrCapture() {
    // libFuzzer, when it closes standard error (-close_fd_mask), points the reports at its own
    // copy after this; the replay program keeps this one.
    if (__sanitizer_set_report_fd != nullptr) {
        // Asking for a descriptor of 3 or more keeps the copy off the standard ones, which may be
        // closed.
        const int reports = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (reports >= 0)
            __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(reports)));
    }
    file_ = ::open("stderr.txt", O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file_ < 0)
        give_up("stderr.txt");
}

StderrCapture::~StderrCapture() {
    ::close(file_);
}

void StderrCapture::start() {
    // Text still buffered belongs to the time before the capture, so it must go out while
    // descriptor 2 is unchanged.
    std::fflush(stderr);
    // Standard error shares the file's offset: back to the start with the file emptied.
    if (::ftruncate(file_, 0) != 0 || ::lseek(file_, 0, SEEK_SET) != 0)
        give_up("stderr.txt");
    // When standard error is closed, dup gives -1, which tells stop() to close descriptor 2 again
    // rather than restore it.
    saved_ = ::dup(2);
    ::dup2(file_, 2);
}

std::string StderrCapture::stop() {
    // Flushed before the descriptor is switched back, or the reader's last words would miss the
    // file.
    std::fflush(stderr);
    if (saved_ >= 0) {
        ::dup2(saved_, 2);
        ::close(saved_);
    } else {
        ::close(2);
    }
    saved_ = -1;
    std::string text;
    char buffer[4096];
    off_t offset = 0;
    ssize_t n = 0;
    // pread takes its own offset, so reading starts at the file's beginning although the writes
    // left the shared offset at the end.
    while ((n = ::pread(file_, buffer, sizeof buffer, offset)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
    return text;
}
