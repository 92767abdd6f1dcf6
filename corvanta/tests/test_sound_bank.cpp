// corvanta's own sample bank: exactly n slots, volume 10 at start while the steps count from 16,
// and the list's bounds.
#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/key_line.h"
#include "framework/sound_table.h"
#include "platform/load_gate.h"
#include "sound_bank.h"
#include "tests/support/audio_failure.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"
#include "tests/support/worst_sample_list.h"

namespace {

// A mono, signed 16-bit, 22050 Hz PCM WAV of `frames` frames.
std::string make_wav(uint32_t frames) {
    std::vector<uint16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = (i / 8) % 2 ? 0x2000 : 0xE000;
    return mono_pcm_wav(16, 22050, samples);
}

// Loaded into the mixer's signed 16-bit stereo, a sample of n frames takes 4n bytes.
uint32_t loaded_length(uint32_t frames) {
    return 4 * frames;
}

class SoundBankTest : public testing::Test {
protected:
    void SetUp() override {
        sound_slots = nullptr;
        sound_count = 0;
        sound_volume = 16;
        for (int i = 0; i < 7; ++i)
            write_file("wav/s" + std::to_string(i) + ".wav", make_wav(100 * (i + 1)));
    }
    void TearDown() override {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        const bool open = Mix_QuerySpec(&frequency, &format, &channels) != 0;
        if (open)
            Mix_HaltChannel(-1);
        // The bank never frees its samples; the test does, so that only real leaks are reported.
        if (sound_slots != nullptr) {
            for (int32_t i = 0; i < sound_count; ++i)
                free_gated_sample(sound_slots[i]);
        }
        if (open)
            sound_shutdown();
        sound_volume = 16;
    }
    void open_with_list(const std::string& list) {
        write_file("wav/racket.elf", list);
        sound_open();
    }
    // The slot's sample length in frames of the test WAVs, or 0 when the slot is empty.
    uint32_t slot_frames(int slot) {
        Mix_Chunk* chunk = sound_slots[slot];
        return chunk == nullptr ? 0 : chunk->alen / 4;
    }

    TempDir dir_{TempDir::Mode::enter};
};

const char kSixSamples[] = "#:6\nw:s0\nw:s1\nw:s2\nw:s3\nw:s4\nw:s5\n";

TEST_F(SoundBankTest, SixSamplesFillSlotsZeroToFiveAtVolumeTen) {
    open_with_list(kSixSamples);
    ASSERT_EQ(6, sound_count);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(nullptr, sound_slots[i]) << i;
        EXPECT_EQ(loaded_length(100 * (i + 1)), sound_slots[i]->alen) << i;
        EXPECT_EQ(10, Mix_VolumeChunk(sound_slots[i], -1)) << i;
    }
    EXPECT_EQ(6, Mix_AllocateChannels(-1));
    EXPECT_EQ(16, sound_volume);
}

TEST_F(SoundBankTest, TheFirstVolumeStepsCountFromSixteen) {
    open_with_list(kSixSamples);
    sound_volume_step(2);
    EXPECT_EQ(18, Mix_VolumeChunk(sound_slots[5], -1));
    sound_volume_step(-2);
    sound_volume_step(-2);
    EXPECT_EQ(14, Mix_VolumeChunk(sound_slots[0], -1));
}

TEST_F(SoundBankTest, ASampleThatFailsMovesTheLaterOnesDown) {
    testing::internal::CaptureStderr();
    open_with_list("#:3\nw:s0\nw:missing\nw:s2\n");
    EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("error load wav/missing.wav: "));
    EXPECT_EQ(300u, slot_frames(1));
    EXPECT_EQ(nullptr, sound_slots[2]);
}

// FIX(corvanta-sample-list-bounds): one line for the whole list (before, a line per entry).
TEST_F(SoundBankTest, LinesTheBankCannotTakeArePassedOverAndSummedUpInOneLine) {
    const std::string long_name(250, 'x');
    testing::internal::CaptureStderr();
    open_with_list("w:s6\n#:2\nw:" + long_name + "\nw:s0\nw:s1\nw:s2\n#:9\n");
    EXPECT_EQ(
        "wav/racket.elf: 4 lines ignored: #:9 (second # line); w:s6 (no # line before it); "
        "w:s2 (more samples than the # line declares); w:" +
            long_name + " (sample path too long)\n",
        testing::internal::GetCapturedStderr());
    ASSERT_EQ(2, sound_count);
    EXPECT_EQ(100u, slot_frames(0));
    EXPECT_EQ(200u, slot_frames(1));
    // Exactly n slots: the slot past them is not the bank's.
    EXPECT_FALSE(sound_holds(2));
    EXPECT_TRUE(sound_holds(1));
}

TEST_F(SoundBankTest, StartRestartsTheChannelAndHaltStopsIt) {
    open_with_list(kSixSamples);
    sound_start(kSlotMusic, -1);
    EXPECT_EQ(1, Mix_Playing(kSlotMusic));
    sound_halt(kSlotMusic);
    EXPECT_EQ(0, Mix_Playing(kSlotMusic));
    sound_halt(kSlotMusic);  // a silent channel: nothing happens
    sound_loop(kSlotAttract);
    EXPECT_EQ(1, Mix_Playing(kSlotAttract));
    // A slot the bank does not hold plays nothing and says nothing.
    testing::internal::CaptureStderr();
    sound_start(6, 0);
    sound_start(-1, 0);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(SoundBankTest, AMissingListEndsTheProgramWith255) {
    EXPECT_EXIT(sound_open(), testing::ExitedWithCode(255), "^error reading wav/racket.elf\n$");
}

TEST_F(SoundBankTest, WhatIsNoListEndsTheProgramWithOneLineNamingIt) {
    ASSERT_EQ(0, mkdir("wav/racket.elf", 0755));
    EXPECT_EXIT(sound_open(), testing::ExitedWithCode(255),
                "^wav/racket.elf: not a regular file: Is a directory\n$");
}

// FIX(corvanta-sample-list-bounds): a count beyond the list's lines gets its n slots, those no
// "w" line reaches left empty (before: passed over, no slot made), and counted in the one line.
TEST_F(SoundBankTest, ACountBeyondTheLinesOfTheListGetsItsSlots) {
    testing::internal::CaptureStderr();
    open_with_list("#:30000\nw:s0\n");
    EXPECT_EQ("wav/racket.elf: 29999 of its 30000 samples not given, their slots left empty\n",
              testing::internal::GetCapturedStderr());
    ASSERT_EQ(30000, sound_count);
    ASSERT_NE(nullptr, sound_slots);
    EXPECT_EQ(loaded_length(100), sound_slots[0]->alen);
    EXPECT_EQ(nullptr, sound_slots[1]);
    EXPECT_EQ(nullptr, sound_slots[29999]);
    EXPECT_EQ(30000, Mix_AllocateChannels(-1));
}

TEST_F(SoundBankTest, ACountAbove32767MakesNoSlots) {
    testing::internal::CaptureStderr();
    open_with_list("#:32768\nw:s0\n");
    EXPECT_EQ(
        "wav/racket.elf: 2 lines ignored: #:32768 (count out of range); w:s0 (no # line "
        "before it)\n",
        testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, sound_count);
    EXPECT_EQ(nullptr, sound_slots);
}

// FIX(corvanta-empty-slot-silent): a slot left empty plays nothing, without a word (before, every
// play wrote the mixer's refusal).
TEST_F(SoundBankTest, AnEmptySlotPlaysNothingAndSaysNothing) {
    testing::internal::CaptureStderr();
    open_with_list("#:6\nw:s0\nw:missing\n\n\n\n");
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(6, sound_count);
    ASSERT_EQ(nullptr, sound_slots[1]);
    testing::internal::CaptureStderr();
    for (int play = 0; play < 30; ++play)
        for (int16_t slot = 0; slot < 6; ++slot)
            sound_start(slot, 0);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
    EXPECT_FALSE(Mix_Playing(1));
}

struct UnreadableListCase {
    const char* what;
    void (*make)();
    std::string line;
};

void PrintTo(const UnreadableListCase& c, std::ostream* os) {
    *os << c.what;
}

class SoundBankUnreadableList : public SoundBankTest,
                                public testing::WithParamInterface<UnreadableListCase> {};

// FIX(corvanta-sample-list-unreadable-named): a list that is there but cannot be read whole leaves
// the game silent, as before, but names the list and the cause (before: not a word). The bank
// and the game go on as for an empty list.
TEST_P(SoundBankUnreadableList, LeavesTheGameSilentWithOneLineNamingIt) {
    const UnreadableListCase& c = GetParam();
    c.make();
    const TextAllocator saved = key_line_text_allocator;
    if (std::string(c.what) == "no memory for its text")
        key_line_text_allocator = [](size_t, size_t) -> void* { return nullptr; };
    testing::internal::CaptureStderr();
    sound_open();
    key_line_text_allocator = saved;
    EXPECT_EQ(c.line + "\n", testing::internal::GetCapturedStderr());
    EXPECT_EQ(0, sound_count);
    EXPECT_EQ(nullptr, sound_slots);
    EXPECT_EQ(0, Mix_AllocateChannels(-1));
    EXPECT_FALSE(sound_holds(0));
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

const UnreadableListCase unreadable_list_cases[] = {
    {"a read that comes short",
     [] {
         ASSERT_NE(nullptr, short_read_file()) << "no kernel attribute file to read short";
         ASSERT_EQ(0, ::symlink(short_read_file(), "wav/racket.elf"));
     },
     "wav/racket.elf: cannot read it whole"},
    {"no memory for its text", [] { write_file("wav/racket.elf", kSixSamples); },
     "wav/racket.elf: no memory for its text"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankUnreadableList, testing::ValuesIn(unreadable_list_cases));

class SoundBankWorstList : public SoundBankTest,
                           public testing::WithParamInterface<WorstSampleList> {};

// The worst list for each of the bank's sums, at the size cap of a data text: read within the
// bank's bound.
TEST_P(SoundBankWorstList, ReadsWithinItsBound) {
    check_worst_sample_list(GetParam(), sound_open, SpareSlotFilled::no);
}

// FIX(corvanta-sample-list-bounds): the framework's reading bounds the bank's samples and the
// tries of its lines for this game's form too (exactly n slots, signed 16-bit stereo).
const WorstSampleList worst_list_cases[] = {
    // Half a mebibyte of 16-bit mono at the mixer's rate, which the mixer doubles to stereo.
    {"every slot named by a large sample",
     [] { return filled_to(kLargestCount, "w:big\n", kKeyLineTextMaxSize); },
     "big",
     16,
     22050,
     256 * 1024,
     32767,
     {kPastTheBank, kBeyondTheCount}},
    // 64 KiB of 8-bit at 4000 Hz, which the mixer makes 16-bit, stereo and faster.
    {"every slot named by a slow 8-bit sample the mixer makes larger",
     [] { return filled_to(kLargestCount, "w:slow\n", kKeyLineTextMaxSize); },
     "slow",
     8,
     4000,
     64 * 1024,
     32767,
     {kPastTheBank, kBeyondTheCount}},
    {"every slot named by the smallest sample",
     [] { return filled_to(kLargestCount, "w:tiny\n", kKeyLineTextMaxSize); },
     "tiny",
     16,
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
};

INSTANTIATE_TEST_SUITE_P(Cases, SoundBankWorstList, testing::ValuesIn(worst_list_cases));

// No audio device: the message names the cause (not an older error of SDL's), then the hint.
TEST_F(SoundBankTest, AMixerThatCannotOpenEndsWithTheCauseAndTheHint) {
    expect_audio_failures_exit_with_cause_and_hint([] {
        SDL_SetError("There are 0 joysticks available");
        sound_open();
    });
}

// A FIFO or a huge file named by the list is a sample that does not load: named, without waiting
// for a writer, and the next samples take the slots.
TEST_F(SoundBankTest, AFifoOrAHugeSampleIsNamedAndTheNextOnesMoveUp) {
    make_fifo("wav/pipe.wav");
    write_file("wav/huge.wav", make_wav(100));
    extend_file("wav/huge.wav", kHugeDataFileSize);
    const std::string list = "#:4\nw:s0\nw:pipe\nw:huge\nw:s1\n";
    ASSERT_TRUE(comes_back_within(10, [&] { open_with_list(list); }))
        << "the bank waited on the FIFO";
    testing::internal::CaptureStderr();
    open_with_list(list);
    EXPECT_EQ(
        "error load wav/pipe.wav: not a regular file\n"
        "error load wav/huge.wav: too large for a data file (more than 32 MiB)\n",
        testing::internal::GetCapturedStderr());
    ASSERT_EQ(4, sound_count);
    EXPECT_EQ(100u, slot_frames(0));
    EXPECT_EQ(200u, slot_frames(1));
    EXPECT_EQ(0u, slot_frames(2));
    EXPECT_EQ(0u, slot_frames(3));
}

}  // namespace
