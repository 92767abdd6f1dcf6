// assetc's own test helpers: the message of a source fault, and a table of faulty sources checked
// against the messages they must give. Folders and files come from the shared test support
// (tests/support).
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "source_error.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace assetc_test {

// Runs `load` and returns the message of the SourceError it throws, or "(no error)".
template <typename Load>
std::string source_error_of(Load load) {
    try {
        load();
    } catch (const assetc::SourceError& e) {
        return e.what();
    }
    return "(no error)";
}

// A source that must not load, and a part of the message it must give.
struct SourceErrorCase {
    const char* text;
    const char* expected;
};

// Writes each case's text as `file_name` in a folder of its own, loads it with `load(path)` and
// checks that the SourceError's message holds the expected part.
template <size_t N, typename Load>
void expect_source_errors(const char* file_name, const SourceErrorCase (&cases)[N], Load load) {
    for (const SourceErrorCase& c : cases) {
        TempDir dir;
        std::string path = dir.write(file_name, c.text);
        std::string message = source_error_of([&] { load(path); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.text << " -> " << message;
    }
}

}  // namespace assetc_test
