// assetc's own test helper: the message of a source fault. Folders and files come from the
// shared test support (tests/support).
#pragma once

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

}  // namespace assetc_test
