/*
 * Swaps file descriptor 2 for a temporary file while a callback runs, then puts it back and folds
 * the text into one line.
 */
#include "platform/caught_stderr.h"

#include <unistd.h>

#include <cstdio>

namespace {

std::string as_one_line(std::string text) {
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    std::string line;
    for (char c : text) {
        if (c == '\n')
            line += "; ";
        else
            line += c;
    }
    return line;
}

}  // namespace

std::string run_catching_stderr(const std::function<void()>& work) {
    // Text buffered earlier must reach the real standard error, not the catcher.
    std::fflush(stderr);
    FILE* catcher = std::tmpfile();
    const int saved = catcher != nullptr ? ::dup(2) : -1;
    if (saved < 0 || ::dup2(::fileno(catcher), 2) < 0) {
        if (saved >= 0)
            ::close(saved);
        if (catcher != nullptr)
            std::fclose(catcher);
        work();
        return "";
    }
    work();
    // Flushed before descriptor 2 is restored, or buffered output would miss the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);

    std::string text;
    std::rewind(catcher);
    char buffer[512];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, catcher)) > 0)
        text.append(buffer, got);
    std::fclose(catcher);
    return as_one_line(text);
}
