/*
 * Tells the two SDL libraries apart by the patch level of the linked version alone, and reads from
 * the environment which one was meant, so a test can compare the two answers.
 */
#include "tests/support/sdl_library.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace {

// The first patch level of the compatibility library's SDL 1.2 version.
constexpr int kCompatPatchLevel = 50;

}  // namespace

const char* describe(SdlLibrary library) {
    return library == SdlLibrary::compat ? "compat" : "classic";
}

SdlLibrary running_sdl_library() {
    const SDL_version* linked = SDL_Linked_Version();
    return linked->patch >= kCompatPatchLevel ? SdlLibrary::compat : SdlLibrary::classic;
}

// Anything but exactly "compat", a misspelling included, counts as classic.
SdlLibrary registered_sdl_library() {
    const char* name = std::getenv("SDL_LIBRARY");
    return name != nullptr && std::strcmp(name, "compat") == 0 ? SdlLibrary::compat
                                                               : SdlLibrary::classic;
}
