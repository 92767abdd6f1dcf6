#include "framework/sound_table.h"

#include "framework/ignored_lines.h"
#include "framework/key_line.h"
#include "platform/audio_hint.h"
#include "platform/load_gate.h"
#include "platform/sdl_exit.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

Mix_Chunk** sound_slots = nullptr;
int32_t sound_count = 0;
int16_t sound_enabled = 0;
int32_t sound_volume = 16;

namespace {

const char sample_list_path[] = "wav/racket.elf";
const int32_t start_volume = 16;
// Slots are played by signed 16-bit numbers, so a larger bank could not be addressed; 32768 slots
// with their mixer channels take some 2 MB of the handheld's 64 MB.
const long largest_sample_count = INT16_MAX;
// Samples that fail to load are named one by one up to this many; the rest join the summary.
const int load_errors_named = 8;

static_assert(kSampleBankMaxSize == 32 * 1024 * 1024, "the summary's reason names the limit");

// Why a line of the list is not used, in the order of the summary.
enum Ignored {
    kNoValue,
    kSecondCount,
    kCountOutOfRange,
    kNoMemory,
    kBeforeCount,
    kBeyondCount,
    kPathTooLong,
    kDoesNotLoad,
    kBeyondBankSize,
};

// FIX(sample-list-one-summary): guards against a broken or hostile list flooding standard error
// with a line per entry (millions for a large file): the lines the bank cannot use are summed up
// in one line per list, by reason, with the first such line of each.
IgnoredLines ignored_sample_lines() {
    return IgnoredLines({"no value", "second # line", "count out of range",
                         "no memory for the slots", "no # line before it",
                         "more samples than the # line declares", "sample path too long",
                         "sample does not load", "past the bank's 32 MiB of samples"});
}

void read_count_line(const char* key_token, KeyLineToken& token, IgnoredLines& ignored) {
    long count = 0;
    if (!token.next_number(count)) {
        ignored.add(key_token, kNoValue);
    } else if (sound_slots != nullptr) {
        // A second array would orphan the samples already loaded.
        ignored.add(key_token, kSecondCount);
    } else if (count < 0 || count > largest_sample_count) {
        // FIX(sample-list-count-bound): a count above the largest bank (or below 0) is passed over
        // as slots that cannot be made; up to it the list gets its slots, however few its lines.
        ignored.add(key_token, kCountOutOfRange);
    } else {
        sound_slots = static_cast<Mix_Chunk**>(std::calloc(count + 1, sizeof(Mix_Chunk*)));
        if (sound_slots == nullptr)
            ignored.add(key_token, kNoMemory);
        else
            sound_count = static_cast<int32_t>(count);
    }
}

bool bank_holds(int32_t slot) {
    return sound_slots != nullptr && slot >= 0 && slot <= sound_count;
}

}  // namespace

// `next_slot` is the slot the next "w" line fills; a sample that fails to load leaves it where it
// is, so the following samples move down a slot.
void sound_read_sample_list(const char* text, SpareSlot spare) {
    // The last slot a "w" line may fill.
    const auto last_slot = [spare] {
        return spare == SpareSlot::kept ? sound_count : sound_count - 1;
    };
    const char* position = text;
    char key_token[256];
    int32_t next_slot = 0;
    // The "w" lines after the "#" line that name a sample, loaded or not.
    long samples_given = 0;
    // What the loaded samples hold together, by their sizes.
    uint64_t bank_size = 0;
    int load_errors = 0;
    IgnoredLines ignored = ignored_sample_lines();

    while (key_line_scan(position, "#w", key_token, sizeof key_token)) {
        KeyLineToken token(key_token);
        if (token.key() == '#') {
            read_count_line(key_token, token, ignored);
            continue;
        }

        // "w": the next sample.
        const char* name = token.name();
        if (*name == '\0') {
            ignored.add(key_token, kNoValue);
            continue;
        }
        if (sound_slots == nullptr) {
            ignored.add(key_token, kBeforeCount);
            continue;
        }
        char path[256];
        const int length = std::snprintf(path, sizeof path, "wav/%s.wav", name);
        if (length < 0 || static_cast<size_t>(length) >= sizeof path) {
            // A cut path could name another file; the slot stays for the next sample.
            ignored.add(key_token, kPathTooLong);
            continue;
        }
        // Guards the slot array: the list holds more samples than its "#" line declares.
        // FIX(sample-list-tries-bound): guards against a list of a million lines that do not load
        // (or do not fit the bank) being tried one by one for minutes: a list gives at most as
        // many samples as it has slots, loaded or not, and the lines past them are passed over.
        if (++samples_given > static_cast<long>(last_slot()) + 1) {
            ignored.add(key_token, kBeyondCount);
            continue;
        }
        // FIX(loads-checked): a FIFO or a huge file named by the list does not load, as a damaged
        // sample does, instead of holding start-up for ever.
        // FIX(sample-bank-size-cap): guards against the samples' sum (32768 lines naming one
        // large sample, or a small one the mixer's conversion multiplies) asking for gigabytes:
        // each sample is sized from its header first, and one past the bank's limit is passed
        // over like one that does not load.
        // FIX(loads-gated): the gate sizes it, and the mixer decodes only the format it checked.
        const GatedSample loaded = load_gated_sample_within(path, kSampleBankMaxSize - bank_size);
        // The bank holds the game's samples, and the game's total is the bank's limit: a sample
        // past either is the bank's summary case; any other refusal is a named load error.
        static_assert(kSampleBankMaxSize == kSamplesMaxHeld, "one limit for the bank's samples");
        if (loaded.refusal == GateRefusal::over_room || loaded.refusal == GateRefusal::over_total) {
            ignored.add(key_token, kBeyondBankSize);
            continue;
        }
        Mix_Chunk* sample = loaded.sample;
        sound_slots[next_slot] = sample;
        if (sample != nullptr) {
            ++next_slot;
            bank_size += loaded.held;
        } else if (++load_errors <= load_errors_named) {
            std::fprintf(stderr, "error load %s: %s\n", path, SDL_GetError());
        } else {
            ignored.add(key_token, kDoesNotLoad);
        }
    }
    // FIX(sample-list-empty-slots): guards against a list cut short leaving the slots of the
    // samples it declares but does not give empty without a word: the summary line counts them.
    // (A sample that does not load is named on its own.)
    if (sound_slots != nullptr && samples_given < sound_count) {
        ignored.set_lack(std::to_string(sound_count - samples_given) + " of its " +
                         std::to_string(sound_count) +
                         " samples not given, their slots left empty");
    }
    ignored.report(sample_list_path);
    // FIX(sample-list-without-count): guards against a list that holds no "#" line at all (empty,
    // or garbage) leaving the game without sound and without a word.
    if (sound_slots == nullptr && ignored.total() == 0)
        std::fprintf(stderr, "%s: no # line; no sample is loaded\n", sample_list_path);
}

bool sample_list_unreadable(TextReadResult read, int error) {
    return read != TextReadResult::ok && !(read == TextReadResult::open_failed && error == ENOENT);
}

void sound_open_mixer_or_exit(Uint16 format) {
    SDL_ClearError();
    if (Mix_OpenAudio(22050, format, 2, 128) < 0) {
        std::fprintf(stderr, "error initialize audio: %s\n", audio_open_failure());
        print_no_audio_hint();
        std::exit(1);
    }
    // The mixer's audio thread runs from here on: SDL ends before it at any exit.
    shut_sdl_down_at_exit();
}

void sound_init() {
    sound_open_mixer_or_exit(AUDIO_U8);

    KeyLineText list;
    // Descriptors 0 and 1 belong to the standard streams; getting one means they were closed.
    const TextReadResult read = list.read(sample_list_path, 2);
    // FIX(sample-list-unreadable-named): guards against a list that is there but cannot be read
    // (no read permission, an I/O error, no memory for it) leaving the game silent without a
    // word; only a list that is not there at all says nothing.
    if (sample_list_unreadable(read, list.error()))
        std::fprintf(stderr, "%s\n",
                     text_read_message(sample_list_path, read, list.error()).c_str());
    switch (read) {
    case TextReadResult::ok:
        sound_read_sample_list(list.data(), SpareSlot::kept);
        list.release();
        break;
    case TextReadResult::no_memory: sound_enabled = -1; return;
    case TextReadResult::open_failed:
    case TextReadResult::short_read:
    case TextReadResult::not_regular_file:
    case TextReadResult::too_large: break;
    }

    Mix_AllocateChannels(sound_count + 1);
    Mix_ReserveChannels(sound_count + 1);
    sound_set_volume(start_volume);
}

void sound_play(int16_t slot, int16_t loops) {
    if (sound_enabled <= 0 || !bank_holds(slot))
        return;
    if (Mix_Playing(slot))
        Mix_HaltChannel(slot);
    // FIX(sound-empty-slot-silent): guards against a message on every play of an empty slot: what
    // left it empty was named when it happened (the list's reading, a music file that did not
    // load).
    if (sound_slots[slot] == nullptr)
        return;
    if (Mix_PlayChannel(slot, sound_slots[slot], loops) == -1)
        std::fprintf(stderr, "Mix_PlayChannel: %s\n", Mix_GetError());
}

void sound_volume_step(int32_t step) {
    // Summed in 64 bits so that no step can overflow before the clamp.
    int64_t volume = static_cast<int64_t>(sound_volume) + step;
    if (volume > MIX_MAX_VOLUME)
        volume = MIX_MAX_VOLUME;
    if (volume < 0)
        volume = 0;
    sound_volume = static_cast<int32_t>(volume);
    sound_set_volume(sound_volume);
}

// KEPT(sound-last-slot-full-volume): slot sound_count, the last one, is left out, so its sample
// keeps the mixer's full volume.
void sound_set_volume(int32_t volume) {
    if (sound_slots == nullptr)
        return;
    for (int32_t i = 0; i < sound_count; ++i) {
        if (sound_slots[i] != nullptr)
            Mix_VolumeChunk(sound_slots[i], volume);
    }
}

void sound_disable() {
    if (sound_enabled == 1)
        sound_enabled = 0;
    for (int32_t i = 0; i < sound_count; ++i)
        Mix_HaltChannel(i);
}

void sound_enable() {
    if (sound_enabled == 0)
        sound_enabled = 1;
}

void sound_close() {
    if (sound_enabled < 0)
        return;
    // The samples stay allocated; only the array goes. Clearing the pointer and the count keeps a
    // later call from reaching the freed array.
    std::free(sound_slots);
    sound_slots = nullptr;
    sound_count = 0;
    Mix_CloseAudio();
}
