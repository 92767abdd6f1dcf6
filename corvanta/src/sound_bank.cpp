#include "sound_bank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "framework/key_line.h"
#include "framework/sound_table.h"
#include "platform/audio_hint.h"
#include "platform/sdl_exit.h"

namespace {

const char kSampleList[] = "wav/racket.elf";
// Slots are played by signed 16-bit numbers, so a larger bank could not be addressed.
const long kLargestSampleCount = INT16_MAX;

void ignore_line(const char* token, const char* reason) {
    std::fprintf(stderr, "%s: %s ignored (%s)\n", kSampleList, token, reason);
}

void read_count(KeyLineToken& token, const char* key_token) {
    long count = 0;
    if (!token.next_number(count)) {
        ignore_line(key_token, "no value");
    } else if (sound_slots != nullptr) {
        // A second array would orphan the samples already loaded.
        ignore_line(key_token, "second # line");
    } else if (count < 0 || count > kLargestSampleCount) {
        ignore_line(key_token, "count out of range");
    } else {
        // One pointer more than asked, so that a count of 0 still gets an array of its own.
        sound_slots = static_cast<Mix_Chunk**>(std::calloc(count + 1, sizeof(Mix_Chunk*)));
        if (sound_slots == nullptr)
            ignore_line(key_token, "no memory for the slots");
        else
            sound_count = static_cast<int32_t>(count);
    }
}

}  // namespace

void sound_read_list(const char* text) {
    const char* position = text;
    char key_token[256];
    // The slot the next "w" line fills; a sample that fails to load leaves it where it is, so the
    // samples after it move down a slot.
    int32_t next_slot = 0;

    while (key_line_scan(position, "#w", key_token, sizeof key_token)) {
        KeyLineToken token(key_token);
        if (token.key() == '#') {
            read_count(token, key_token);
            continue;
        }
        const char* name = token.name();
        if (*name == '\0') {
            ignore_line(key_token, "no value");
            continue;
        }
        // FIX(corvanta-sample-list-bounds): guards against a "w" line before the "#" line or
        // beyond its n slots writing outside the slot array.
        if (sound_slots == nullptr) {
            ignore_line(key_token, "no # line before it");
            continue;
        }
        if (next_slot >= sound_count) {
            ignore_line(key_token, "more samples than the # line declares");
            continue;
        }
        char path[256];
        const int length = std::snprintf(path, sizeof path, "wav/%s.wav", name);
        // FIX(corvanta-sample-path-length): guards against a long name overflowing the path.
        if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
            ignore_line(key_token, "sample path too long");
            continue;
        }
        SDL_RWops* file = SDL_RWFromFile(path, "rb");
        Mix_Chunk* sample = (file != nullptr) ? Mix_LoadWAV_RW(file, 1) : nullptr;
        sound_slots[next_slot] = sample;
        if (sample != nullptr)
            ++next_slot;
        else
            std::fprintf(stderr, "error load %s: %s\n", path, SDL_GetError());
    }
}

void sound_open() {
    SDL_ClearError();
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) < 0) {
        std::fprintf(stderr, "error initialize audio: %s\n", audio_open_failure());
        print_no_audio_hint();
        std::exit(1);
    }
    // The mixer's audio thread runs from here on: SDL ends before it at any exit.
    shut_sdl_down_at_exit();

    KeyLineText list;
    // Descriptors 0 and 1 belong to the standard streams; getting one means they were closed.
    switch (list.read(kSampleList, 2)) {
    case TextReadResult::ok:
        sound_read_list(list.data());
        list.release();
        break;
    case TextReadResult::open_failed:
    case TextReadResult::not_regular_file:
    case TextReadResult::too_large:
        std::fprintf(stderr, "error reading %s\n", kSampleList);
        std::exit(255);
    case TextReadResult::no_memory:
    case TextReadResult::short_read: break;  // the game runs without sound
    }

    Mix_AllocateChannels(sound_count);
    Mix_ReserveChannels(sound_count);
    // KEPT(corvanta-start-volume-10): the samples start at volume 10 while sound_volume stays at
    // 16, so the first volume press gives 18 or 14.
    sound_set_volume(kStartVolume);
}

bool sound_holds(int32_t slot) {
    return sound_slots != nullptr && slot >= 0 && slot < sound_count;
}

void sound_start(int16_t slot, int16_t loops) {
    if (!sound_holds(slot))
        return;
    if (Mix_Playing(slot))
        Mix_HaltChannel(slot);
    if (Mix_PlayChannel(slot, sound_slots[slot], loops) == -1)
        std::fprintf(stderr, "Mix_PlayChannel: %s\n", Mix_GetError());
}

void sound_loop(int16_t slot) {
    sound_start(slot, -1);
}

void sound_halt(int16_t slot) {
    if (sound_holds(slot) && Mix_Playing(slot))
        Mix_HaltChannel(slot);
}

void sound_shutdown() {
    // The samples stay allocated; only the array goes, and the cleared pointer and count keep a
    // later call from reaching it.
    std::free(sound_slots);
    sound_slots = nullptr;
    sound_count = 0;
    Mix_CloseAudio();
}
