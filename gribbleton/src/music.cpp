#include "music.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/sound_table.h"
#include "game_globals.h"
#include "message_log.h"
#include "platform/load_gate.h"

namespace {

constexpr const char* kMusicFolder = "wav/music";
constexpr size_t kBufferSize = 255;  // the path and the log line share one buffer of this size

// A track is sized from its header before it loads (by the load gate) and loads only when it
// holds no more than the whole sample bank may: some 12 minutes of the mixer's sound.
constexpr uint64_t kMusicTrackMaxSize = kSampleBankMaxSize;

// FIX(gribbleton-music-track-sized): guards against one track asking for gigabytes: a header
// whose chunk claims more than the file holds, or a low-rate sample the mixer's conversion
// multiplies, is a track that does not load, its cause in SDL's error.
// FIX(gribbleton-loads-gated): the mixer decodes only the format the gate checked.
Mix_Chunk* load_music_track(const char* path) {
    const GatedSample track = load_gated_sample_within(path, kMusicTrackMaxSize);
    if (track.refusal == GateRefusal::over_room)
        SDL_SetError("larger than the %d MiB a track may hold",
                     static_cast<int>(kMusicTrackMaxSize >> 20));
    return track.sample;
}

int listing_rank(const std::string& name) {
    if (name == ".")
        return 0;
    if (name == "..")
        return 1;
    return 2;
}

// FIX(gribbleton-music-folder-order): "." and ".." first, then by name, as music_index (from 3)
// counts on.
bool listed_before(const std::string& a, const std::string& b) {
    const int rank_a = listing_rank(a), rank_b = listing_rank(b);
    if (rank_a != rank_b)
        return rank_a < rank_b;
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}

// Keeps the first `most` entries in listing order, in no order of their own.
void keep_first(std::vector<std::string>& entries, size_t most) {
    if (entries.size() <= most)
        return;
    std::nth_element(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(most),
                     entries.end(), listed_before);
    entries.resize(most);
}

}  // namespace

bool list_music_folder(const char* folder, std::vector<std::string>& entries, size_t most) {
    entries.clear();
    DIR* directory = opendir(folder);
    if (directory == nullptr)
        return false;
    // FIX(gribbleton-music-listing-bound): guards against a folder of very many files taking
    // memory for every name at each press: only the entries that can still be reached are kept.
    while (const dirent* entry = readdir(directory)) {
        entries.emplace_back(entry->d_name);
        if (entries.size() > most && entries.size() - most >= kMusicListingSlack)
            keep_first(entries, most);
    }
    closedir(directory);
    keep_first(entries, most);
    std::sort(entries.begin(), entries.end(), listed_before);
    return true;
}

void music_next_track() {
    if (sound_slots == nullptr)
        return;  // the bank holds no slot
    if (Mix_Playing(0))
        Mix_HaltChannel(0);

    // Entries past music_index are never played from this press: only those are listed.
    std::vector<std::string> entries;
    const size_t reachable = music_index > 0 ? static_cast<size_t>(music_index) : 0;
    if (!list_music_folder(kMusicFolder, entries, reachable))
        return;  // the music stays off

    char buffer[kBufferSize];
    const bool found = music_index >= 1 && static_cast<size_t>(music_index) <= entries.size();
    if (found) {
        const std::string& name = entries[static_cast<size_t>(music_index) - 1];
        free_gated_sample(sound_slots[0]);
        sound_slots[0] = nullptr;
        const int path_length =
            std::snprintf(buffer, sizeof buffer, "%s/%s", kMusicFolder, name.c_str());
        if (path_length < 0 || static_cast<size_t>(path_length) >= sizeof buffer) {
            // FIX(gribbleton-music-path-cut): guards against loading another file under a cut path;
            // the slot stays empty, as for a file that does not load.
            std::fprintf(stderr, "music file name too long: %s\n", name.c_str());
        } else {
            // FIX(gribbleton-loads-checked): a FIFO or a huge file in the folder is a track that
            // does not load, instead of holding the game for ever.
            sound_slots[0] = load_music_track(buffer);
            // FIX(gribbleton-music-load-named): guards against a music file that does not load
            // going unnamed; it is named once here, and its empty slot then plays nothing.
            if (sound_slots[0] == nullptr)
                std::fprintf(stderr, "error load %s: %s\n", buffer, Mix_GetError());
        }
        ++music_index;
        sound_play(0, -1);
        // The name less its last four characters (the extension); a shorter name shows as empty.
        const int shown = name.size() > 4 ? static_cast<int>(name.size() - 4) : 0;
        std::snprintf(buffer, sizeof buffer, "now playing: %.*s", shown, name.c_str());
        message_log_add(buffer);
    }
    sound_volume_step(0);
    if (!found) {
        music_index = 3;
        message_log_add("music off");
    }
}
