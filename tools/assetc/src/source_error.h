// Errors in a data source: they name the file and line so the build log points at the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace assetc {

// A fault in a source file (or the recipe), reported as "FILE:LINE: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

// A fault in a value (a colour, a number, a note) found before its position is known;
// the caller rethrows it as a SourceError with the file and line.
class ValueError : public std::runtime_error {
public:
    explicit ValueError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace assetc
