// Cycling through the music folder "wav/music": each call puts the next file on sample slot 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Entries the listing takes in beyond those it keeps before it drops the last in order again.
constexpr size_t kMusicListingSlack = 1024;

// The folder's entries as the handheld lists them: "." and ".." first, then the others in name
// order; only the first `most` of them in that order are kept, and no more than `most` +
// kMusicListingSlack names are held at once. False when the folder cannot be opened.
bool list_music_folder(const char* folder, std::vector<std::string>& entries,
                       size_t most = SIZE_MAX);

// Puts entry music_index of "wav/music" on slot 0 and loops it (and logs "now playing: %s"), or,
// past the last entry, switches the music off ("music off") and starts again from entry 3.
void music_next_track();
