#include "framework/sound_table.h"

#include "framework/key_line.h"
#include "platform/load_gate.h"
#include "tests/support/audio_failure.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"
#include "tests/support/worst_sample_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A minimal PCM WAV file: mono, unsigned 8-bit, 22050 Hz, `samples` samples of a square wave.
std::string make_wav(uint32_t samples) {
    std::vector<uint16_t> values(samples);
    for (uint32_t i = 0; i < samples; ++i)
        values[i] = (i / 8) % 2 ? 0xc0 : 0x40;
    return mono_pcm_wav(8, 22050, values);
}

// The samples of the fixture lists; each has its own length so a slot shows which one it holds.
// Loaded into the mixer's unsigned 8-bit stereo, a sample of n frames takes 2n bytes.
const uint32_t frames_a = 100, frames_b = 200, frames_c = 300;

uint32_t loaded_length(uint32_t frames) {
    return 2 * frames;
}

int finished_on_channel_0 = 0;
void count_finished(int channel) {
    if (channel == 0)
        ++finished_on_channel_0;
}

class SoundBank : public testing::Test {
protected:
    void SetUp() override {
        sound_slots = nullptr;
        sound_count = 0;
        sound_volume = 16;
        sound_enabled = 1;
        write_file("wav/a.wav", make_wav(frames_a));
        write_file("wav/b.wav", make_wav(frames_b));
        write_file("wav/c.wav", make_wav(frames_c));
    }

    void TearDown() override {
        // The bank never frees its samples; the test does, so that only real leaks are reported.
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        const bool open = Mix_QuerySpec(&frequency, &format, &channels) != 0;
        if (open)
            Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        if (sound_slots != nullptr) {
            for (int32_t i = 0; i <= sound_count; ++i)
                free_gated_sample(sound_slots[i]);
        }
        if (sound_enabled < 0) {
            // sound_close does nothing when sound is unavailable.
            std::free(sound_slots);
            sound_slots = nullptr;
            sound_count = 0;
            if (open)
                Mix_CloseAudio();
        } else if (open) {
            sound_close();
        }
        sound_enabled = 1;
    }

    // Starts the bank on `list` and returns what it wrote to standard error.
    static std::string init_with(const std::string& list) {
        write_file("wav/racket.elf", list);
        testing::internal::CaptureStderr();
        sound_init();
        return testing::internal::GetCapturedStderr();
    }

    static uint32_t slot_length(int32_t slot) {
        return sound_slots[slot] == nullptr ? 0 : sound_slots[slot]->alen;
    }

    static int slot_volume(int32_t slot) { return Mix_VolumeChunk(sound_slots[slot], -1); }

    TempDir dir{TempDir::Mode::enter};
};

TEST_F(SoundBank, FillsTheDeclaredSlotsAndReservesTheirChannels) {
    const std::string errors = init_with("#:3\nw:a\nw:b\nw:c\n");
    EXPECT_EQ("", errors);
    ASSERT_EQ(3, sound_count);
    ASSERT_NE(sound_slots, nullptr);
    EXPECT_EQ(loaded_length(frames_a), slot_length(0));
    EXPECT_EQ(loaded_length(frames_b), slot_length(1));
    EXPECT_EQ(loaded_length(frames_c), slot_length(2));
    EXPECT_EQ(nullptr, sound_slots[3]);
    EXPECT_EQ(4, Mix_AllocateChannels(-1));
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(16, slot_volume(i)) << "slot " << i;
    // Every channel is reserved, so the mixer finds none to pick on its own.
    EXPECT_EQ(-1, Mix_PlayChannel(-1, sound_slots[0], 0));
    EXPECT_EQ(16, sound_volume);
}

TEST_F(SoundBank, TheExtraLastSlotKeepsFullVolume) {
    init_with("#:1\nw:a\nw:b\n");
    ASSERT_EQ(1, sound_count);
    EXPECT_EQ(loaded_length(frames_b), slot_length(1));
    EXPECT_EQ(16, slot_volume(0));
    EXPECT_EQ(MIX_MAX_VOLUME, slot_volume(1));
    sound_volume_step(-8);
    EXPECT_EQ(8, slot_volume(0));
    EXPECT_EQ(MIX_MAX_VOLUME, slot_volume(1));
}

TEST_F(SoundBank, AMissingSampleMovesTheLaterOnesDownASlot) {
    const std::string errors = init_with("#:3\nw:a\nw:missing\nw:c\n");
    EXPECT_NE(errors.find("error load wav/missing.wav: "), std::string::npos) << errors;
    ASSERT_EQ(3, sound_count);
    EXPECT_EQ(loaded_length(frames_a), slot_length(0));
    EXPECT_EQ(loaded_length(frames_c), slot_length(1));
    EXPECT_EQ(nullptr, sound_slots[2]);
    EXPECT_EQ(nullptr, sound_slots[3]);
}

TEST_F(SoundBank, AnUnreadableListLeavesTheBankEmpty) {
    sound_enabled = 0;
    testing::internal::CaptureStderr();
    sound_init();
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, sound_count);
    EXPECT_EQ(nullptr, sound_slots);
    EXPECT_EQ(0, sound_enabled);
    EXPECT_EQ(1, Mix_AllocateChannels(-1));

    sound_enabled = 1;
    testing::internal::CaptureStderr();
    sound_play(0, 0);
    sound_volume_step(8);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(Mix_Playing(0));
}

TEST_F(SoundBank, NoMemoryForTheListMakesSoundUnavailableAndCloseLeavesTheMixerOpen) {
    write_file("wav/racket.elf", "#:1\nw:a\n");
    const TextAllocator saved = key_line_text_allocator;
    key_line_text_allocator = [](size_t, size_t) -> void* { return nullptr; };
    testing::internal::CaptureStderr();
    sound_init();
    key_line_text_allocator = saved;
    // FIX(sample-list-unreadable-named): named, as any list that is there and cannot be read.
    EXPECT_EQ("wav/racket.elf: no memory for its text\n", testing::internal::GetCapturedStderr());

    EXPECT_EQ(-1, sound_enabled);
    EXPECT_EQ(nullptr, sound_slots);
    // No channels were allocated: the mixer keeps its own default count.
    EXPECT_EQ(MIX_CHANNELS, Mix_AllocateChannels(-1));
    sound_close();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
}

struct LimitCase {
    const char* what;
    std::string list;
    int32_t count;
    std::vector<uint32_t> slot_lengths;  // empty: no slot array
    std::vector<std::string> messages;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.what;
}

class SoundBankLimits : public SoundBank, public testing::WithParamInterface<LimitCase> {};

TEST_P(SoundBankLimits, AreReadSafely) {
    const LimitCase& c = GetParam();
    const std::string errors = init_with(c.list);
    EXPECT_EQ(c.count, sound_count) << c.what;
    if (c.slot_lengths.empty()) {
        EXPECT_EQ(nullptr, sound_slots) << c.what;
    } else {
        ASSERT_NE(sound_slots, nullptr) << c.what;
        ASSERT_EQ(c.slot_lengths.size(), static_cast<size_t>(sound_count) + 1) << c.what;
        for (int32_t i = 0; i <= sound_count; ++i)
            EXPECT_EQ(c.slot_lengths[i], slot_length(i)) << c.what << ", slot " << i;
    }
    EXPECT_EQ(sound_count + 1, Mix_AllocateChannels(-1)) << c.what;
    size_t lines = 0;
    for (const std::string& message : c.messages) {
        EXPECT_NE(errors.find(message), std::string::npos)
            << c.what << ": no \"" << message << "\" in\n"
            << errors;
    }
    for (char ch : errors)
        lines += (ch == '\n');
    EXPECT_EQ(c.messages.size(), lines) << c.what << ":\n" << errors;
}

const uint32_t A = 2 * frames_a, B = 2 * frames_b, C = 2 * frames_c;

const std::string kList = "wav/racket.elf: ";

std::vector<std::string> repeated(const std::string& message, int times) {
    return std::vector<std::string>(times, message);
}

std::vector<std::string> with(std::vector<std::string> messages, const std::string& last) {
    messages.push_back(last);
    return messages;
}

// `count` slot lengths, the first `first` and the others empty.
std::vector<uint32_t> with_first(uint32_t first, size_t count) {
    std::vector<uint32_t> lengths(count, 0);
    lengths[0] = first;
    return lengths;
}

std::string lines_of(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += line + "\n";
    return text;
}

const LimitCase limit_cases[] = {
    {"sample before the # line",
     "w:a\n#:2\nw:b\n",
     2,
     {B, 0, 0},
     {kList + "1 of its 2 samples not given, their slots left empty; 1 line ignored: w:a (no # "
              "line before it)"}},
    {"more samples than declared",
     "#:1\nw:a\nw:b\nw:c\n",
     1,
     {A, B},
     {kList + "1 line ignored: w:c (more samples than the # line declares)"}},
    {"second # line",
     "#:1\nw:a\n#:5\nw:b\nw:c\n",
     1,
     {A, B},
     {kList + "2 lines ignored: #:5 (second # line); w:c (more samples than the # line declares)"}},
    {"negative count",
     "#:-3\nw:a\n",
     0,
     {},
     {kList + "2 lines ignored: #:-3 (count out of range); w:a (no # line before it)"}},
    {"count beyond the 16-bit slot numbers",
     "#:40000\n#:1\nw:a\n",
     1,
     {A, 0},
     {kList + "1 line ignored: #:40000 (count out of range)"}},
    // FIX(sample-list-count-bound): a count the list's lines cannot fill gets its slots, those no
    // "w" line reaches left empty (before: passed over, and the bank left empty).
    // FIX(sample-list-empty-slots): the declared slots no sample fills are counted in the one
    // summary line (before: not a word).
    {"count beyond the lines of the list",
     "#:5\nw:a\n",
     5,
     {A, 0, 0, 0, 0, 0},
     {kList + "4 of its 5 samples not given, their slots left empty"}},
    {"count alone",
     "#:4",
     4,
     {0, 0, 0, 0, 0},
     {kList + "4 of its 4 samples not given, their slots left empty"}},
    {"a list cut after its # line",
     "# the samples\n#:24\n",
     24,
     std::vector<uint32_t>(25, 0),
     {kList + "24 of its 24 samples not given, their slots left empty"}},
    {"count 0 alone", "#:0", 0, {0}, {}},
    {"the largest count",
     "#:32767\nw:b",
     32767,
     with_first(B, 32768),
     {kList + "32766 of its 32767 samples not given, their slots left empty"}},
    {"count one above the largest",
     "#:32768\n#:1\nw:a\n",
     1,
     {A, 0},
     {kList + "1 line ignored: #:32768 (count out of range)"}},
    {"count of as many slots as the list has lines",
     "#:3\nw:a\n",
     3,
     {A, 0, 0, 0},
     {kList + "2 of its 3 samples not given, their slots left empty"}},
    {"lines without a value",
     "#:\n#:2\nw:\nw:a\n",
     2,
     {A, 0, 0},
     {kList + "1 of its 2 samples not given, their slots left empty; 2 lines ignored: #: and 1 "
              "more (no value)"}},
    {"count without digits reads 0", "#:x\nw:a\n", 0, {A}, {}},
    {"path longer than 255 characters",
     "#:2\nw:" + std::string(248, 'n') + "\nw:a\n",
     2,
     {A, 0, 0},
     {kList + "1 of its 2 samples not given, their slots left empty; 1 line ignored: w:" +
      std::string(248, 'n') + " (sample path too long)"}},
    {"path of exactly 255 characters is tried",
     "#:2\nw:" + std::string(247, 'n') + "\nw:a\n",
     2,
     {A, 0, 0},
     {"error load wav/" + std::string(247, 'n') + ".wav: "}},
    {"token longer than the buffer",
     "#:1\nw:" + std::string(300, 'n') + "\nw:c\n",
     1,
     {C, 0},
     {"(sample path too long)"}},
    {"a thousand extra samples in one line",
     "#:1\nw:a\nw:b\n" + lines_of("w:c", 1000),
     1,
     {A, B},
     {kList + "1000 lines ignored: w:c and 999 more (more samples than the # line declares)"}},
    {"samples that fail to load are named up to eight, the rest summed up",
     "#:12\n" + lines_of("w:missing", 11) + "w:a\n",
     12,
     {A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     with(repeated("error load wav/missing.wav: ", 8),
          kList + "3 lines ignored: w:missing and 2 more (sample does not load)")},
    // FIX(sample-list-without-count): a list without a "#" line is named (before: silence).
    {"no # line at all",
     "# a comment\nx:garbage\n",
     0,
     {},
     {kList + "no # line; no sample is loaded"}},
    {"an empty list", "", 0, {}, {kList + "no # line; no sample is loaded"}},
    {"control characters of a damaged list are not printed",
     "w:\x1b[2J\x07\n#:1\nw:a\n",
     1,
     {A, 0},
     {kList + "1 line ignored: w:?[2J? (no # line before it)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankLimits, testing::ValuesIn(limit_cases));

// A "#" token of `length` characters whose count, 2, stands in its last digit.
std::string count_token(size_t length) {
    return "#:" + std::string(length - 3, '0') + "2";
}

// The key token holds 255 characters: a token of 254 or 255 is read whole; one of 256 is cut to
// 255, which leaves its count's zeros alone.
const LimitCase token_length_cases[] = {
    {"# token of 254 characters",
     count_token(254) + "\nw:a\n",
     2,
     {A, 0, 0},
     {kList + "1 of its 2 samples not given, their slots left empty"}},
    {"# token of 255 characters",
     count_token(255) + "\nw:a\n",
     2,
     {A, 0, 0},
     {kList + "1 of its 2 samples not given, their slots left empty"}},
    {"# token of 256 characters", count_token(256) + "\nw:a\n", 0, {A}, {}},
};

INSTANTIATE_TEST_SUITE_P(TokenLengths, SoundBankLimits, testing::ValuesIn(token_length_cases));

class SoundBankWorstList : public SoundBank, public testing::WithParamInterface<WorstSampleList> {};

// The worst list for each of the bank's sums, at the size cap of a data text: read within the
// bank's bound.
TEST_P(SoundBankWorstList, ReadsWithinItsBound) {
    check_worst_sample_list(GetParam(), sound_init, SpareSlotFilled::yes);
}

// FIX(sample-bank-size-cap): every slot named by one sample loads as many as the bank's limit
// holds (before: 32768 copies, 32 GiB of a 1 MiB sample); FIX(sample-list-tries-bound): the lines
// past the slots are passed over without a try.
const WorstSampleList worst_list_cases[] = {
    // Half a mebibyte of 8-bit mono at the mixer's rate, which the mixer doubles to stereo.
    {"every slot named by a large sample",
     [] { return filled_to(kLargestCount, "w:big\n", kKeyLineTextMaxSize); },
     "big",
     8,
     22050,
     512 * 1024,
     32767,
     {kPastTheBank, kBeyondTheCount}},
    // 64 KiB at 4000 Hz, which the mixer makes stereo and faster: many times its size.
    {"every slot named by a slow sample the mixer makes larger",
     [] { return filled_to(kLargestCount, "w:slow\n", kKeyLineTextMaxSize); },
     "slow",
     8,
     4000,
     64 * 1024,
     32767,
     {kPastTheBank, kBeyondTheCount}},
    // The smallest sample the bank takes, in every slot: the slots and channels fill up first.
    {"every slot named by the smallest sample",
     [] { return filled_to(kLargestCount, "w:tiny\n", kKeyLineTextMaxSize); },
     "tiny",
     8,
     22050,
     1,
     32767,
     {kBeyondTheCount}},
    {"the largest count, then one comment line up to the cap",
     [] { return filled_to(kLargestCount, "-", kKeyLineTextMaxSize); },
     "",
     0,
     0,
     0,
     32767,
     {"32767 of its 32767 samples not given, their slots left empty"}},
    {"one byte over the cap",
     [] { return filled_to(kLargestCount, "w:a\n", kKeyLineTextMaxSize + 1); },
     "",
     0,
     0,
     0,
     0,
     {"too large for a data file (more than 4 MiB)"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankWorstList, testing::ValuesIn(worst_list_cases));

struct StepCase {
    int32_t start;
    int32_t step;
    int32_t result;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.start << " stepped by " << c.step;
}

class SoundBankVolume : public SoundBank, public testing::WithParamInterface<StepCase> {};

TEST_P(SoundBankVolume, StepsWithin0To128AndAppliesToEveryDeclaredSlot) {
    const StepCase& c = GetParam();
    init_with("#:2\nw:a\nw:b\n");
    ASSERT_EQ(2, sound_count);
    sound_volume = c.start;
    sound_volume_step(c.step);
    EXPECT_EQ(c.result, sound_volume);
    EXPECT_EQ(c.result, slot_volume(0));
    EXPECT_EQ(c.result, slot_volume(1));
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankVolume,
                         testing::Values(StepCase{120, 8, 128}, StepCase{128, 8, 128},
                                         StepCase{8, -16, 0}, StepCase{0, -8, 0},
                                         StepCase{16, 8, 24}, StepCase{64, INT32_MAX, 128},
                                         StepCase{64, INT32_MIN, 0}));

TEST_F(SoundBank, AStepOf0ReappliesTheCurrentVolume) {
    init_with("#:2\nw:a\nw:b\n");
    sound_volume = 40;
    Mix_VolumeChunk(sound_slots[0], 100);
    Mix_VolumeChunk(sound_slots[1], 3);
    sound_volume_step(0);
    EXPECT_EQ(40, slot_volume(0));
    EXPECT_EQ(40, slot_volume(1));
}

TEST_F(SoundBank, SetVolumeLeavesTheBankVolumeAlone) {
    init_with("#:2\nw:a\nw:b\n");
    sound_volume = 24;
    sound_set_volume(77);
    EXPECT_EQ(77, slot_volume(0));
    EXPECT_EQ(77, slot_volume(1));
    EXPECT_EQ(24, sound_volume);
}

TEST_F(SoundBank, PlaysASlotOnItsOwnChannelAndRestartsIt) {
    init_with("#:2\nw:a\nw:b\n");
    testing::internal::CaptureStderr();
    sound_play(1, -1);
    EXPECT_TRUE(Mix_Playing(1));
    EXPECT_EQ(sound_slots[1], Mix_GetChunk(1));
    EXPECT_FALSE(Mix_Playing(0));

    finished_on_channel_0 = 0;
    Mix_ChannelFinished(count_finished);
    sound_play(0, -1);
    EXPECT_EQ(0, finished_on_channel_0);
    sound_play(0, -1);
    // The second play halted the first one and started the sample again on the same channel.
    EXPECT_EQ(1, finished_on_channel_0);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_EQ(sound_slots[0], Mix_GetChunk(0));
    Mix_ChannelFinished(nullptr);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(SoundBank, ASlotTheListLeftEmptyPlaysNothingAndSaysNothing) {
    init_with("#:3\nw:a\nw:missing\n");
    testing::internal::CaptureStderr();
    for (int play = 0; play < 50; ++play) {
        sound_play(1, 0);
        sound_play(3, -1);
    }
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(Mix_Playing(1));
    EXPECT_FALSE(Mix_Playing(3));
}

// The game empties slot 0 itself when a music file does not load (and names that file then).
TEST_F(SoundBank, ASlotTheGameEmptiedPlaysNothingAndSaysNothing) {
    init_with("#:2\nw:a\nw:b\n");
    free_gated_sample(sound_slots[0]);
    sound_slots[0] = nullptr;
    testing::internal::CaptureStderr();
    for (int play = 0; play < 50; ++play)
        sound_play(0, -1);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(Mix_Playing(0));
}

struct RefusedListCase {
    const char* what;
    void (*make)();
    std::string message;  // "": nothing is said
    // Root reads any file: a list the player may not read is tried with the player's rights.
    ChildRights rights = ChildRights::same;
};

void PrintTo(const RefusedListCase& c, std::ostream* os) {
    *os << c.what;
}

class SoundBankRefusedList : public SoundBank, public testing::WithParamInterface<RefusedListCase> {
protected:
    // What sound_init said and left, as one text: its lines, then the bank's state.
    static std::string init_outcome() {
        testing::internal::CaptureStderr();
        sound_init();
        const std::string said = testing::internal::GetCapturedStderr();
        return said + "enabled " + std::to_string(sound_enabled) + ", count " +
               std::to_string(sound_count) + ", slots " + (sound_slots ? "made" : "none") +
               ", channels " + std::to_string(Mix_AllocateChannels(-1));
    }
};

TEST_P(SoundBankRefusedList, LeavesTheBankEmptyWithOneLineNamingIt) {
    const RefusedListCase& c = GetParam();
    c.make();
    std::string outcome;
    if (c.rights == ChildRights::same) {
        outcome = init_outcome();
    } else {
        ASSERT_EQ(0, ::chmod(dir.path().c_str(), 0777));
        const int status = run_in_child(
            [] {
                write_file("outcome.txt", init_outcome());
                sound_close();
                return 0;
            },
            c.rights);
        ASSERT_EQ(0, status);
        outcome = read_file("outcome.txt");
    }
    const std::string line = c.message.empty() ? "" : c.message + "\n";
    EXPECT_EQ(line + "enabled 1, count 0, slots none, channels 1", outcome);
}

// A file that says it holds more than a read gives: a kernel attribute (4096 bytes by its size, a
// few by its read).
const char* short_read_file() {
    for (const char* path : {"/sys/kernel/uevent_seqnum", "/sys/kernel/profiling",
                             "/sys/kernel/mm/transparent_hugepage/enabled"}) {
        struct stat info;
        if (::stat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 4096)
            return path;
    }
    return nullptr;
}

const RefusedListCase refused_list_cases[] = {
    {"a directory", [] { ASSERT_EQ(0, ::mkdir("wav/racket.elf", 0755)); },
     "wav/racket.elf: not a regular file: Is a directory"},
    {"a file over the size cap",
     [] {
         // Sparse: five mebibytes of nothing, and every line of it empty.
         write_file("wav/racket.elf", "#:1\nw:a\n");
         ASSERT_EQ(0, ::truncate("wav/racket.elf", 5 << 20));
     },
     "wav/racket.elf: too large for a data file (more than 4 MiB)"},
    // FIX(sample-list-unreadable-named): a list that is there but cannot be read is named with
    // the cause (before: the game went on silent without a word); only a missing one says nothing.
    {"a list the player may not read",
     [] {
         write_file("wav/racket.elf", "#:1\nw:a\n");
         ASSERT_EQ(0, ::chmod("wav/racket.elf", 0));
     },
     "wav/racket.elf: cannot open it: Permission denied", ChildRights::unprivileged},
    {"a link to itself", [] { ASSERT_EQ(0, ::symlink("racket.elf", "wav/racket.elf")); },
     "wav/racket.elf: cannot open it: Too many levels of symbolic links"},
    {"a read that comes short",
     [] {
         ASSERT_NE(nullptr, short_read_file()) << "no kernel attribute file to read short";
         ASSERT_EQ(0, ::symlink(short_read_file(), "wav/racket.elf"));
     },
     "wav/racket.elf: cannot read it whole"},
    {"no list at all says nothing", [] {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankRefusedList, testing::ValuesIn(refused_list_cases));

TEST_F(SoundBank, PlaysNothingWhenOffUnavailableOrOutsideTheBank) {
    init_with("#:1\nw:a\n");
    testing::internal::CaptureStderr();
    for (int16_t enabled : {0, -1}) {
        sound_enabled = enabled;
        sound_play(0, -1);
        EXPECT_FALSE(Mix_Playing(0)) << "sound_enabled " << enabled;
    }
    sound_enabled = 1;
    sound_play(-1, 0);
    sound_play(2, 0);
    sound_play(INT16_MAX, 0);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, Mix_Playing(-1));
}

TEST_F(SoundBank, DisableHaltsTheDeclaredChannelsAndEnableSwitchesBackOn) {
    init_with("#:1\nw:a\nw:b\n");
    sound_play(0, -1);
    sound_play(1, -1);
    sound_disable();
    EXPECT_EQ(0, sound_enabled);
    EXPECT_FALSE(Mix_Playing(0));
    // Only channels 0 to sound_count - 1 are halted: the extra last slot plays on.
    EXPECT_TRUE(Mix_Playing(1));
    sound_enable();
    EXPECT_EQ(1, sound_enabled);

    sound_enabled = -1;
    sound_enable();
    EXPECT_EQ(-1, sound_enabled);
    sound_disable();
    EXPECT_EQ(-1, sound_enabled);
    sound_enabled = 1;
}

TEST_F(SoundBank, CloseFreesTheSlotArray) {
    init_with("#:1\nw:a\n");
    free_gated_sample(sound_slots[0]);
    sound_slots[0] = nullptr;
    sound_close();
    EXPECT_EQ(nullptr, sound_slots);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(0, Mix_QuerySpec(&frequency, &format, &channels));
    // Playing after the close reaches no freed memory.
    testing::internal::CaptureStderr();
    sound_play(0, 0);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

// The message names the cause, then the hint for a desktop without a sound device follows.
TEST(SoundBankDeath, AMixerThatCannotOpenEndsTheProgramWithTheCauseAndTheHint) {
    expect_audio_failures_exit_with_cause_and_hint(sound_init);
}

}  // namespace
