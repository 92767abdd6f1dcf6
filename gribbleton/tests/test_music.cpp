#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "framework/sound_table.h"
#include "game_fixture.h"
#include "game_globals.h"
#include "message_log.h"
#include "music.h"
#include "platform/load_gate.h"
#include "tests/support/allocation_peak.h"
#include "tests/support/child.h"
#include "tests/support/wav.h"

namespace {

// A short, valid 8-bit mono WAV file.
void write_wav(const std::string& path) {
    write_file(path, mono_pcm_wav(8, 22050, std::vector<uint16_t>(64, 128)));
}

std::string newest_line() {
    const int head = message_log_head == kMessageLogLines ? 0 : message_log_head;
    return message_log[head].timeout ? message_log[head].text : "";
}

TEST(MusicFolder, DotsFirstThenNamesInOrder) {
    TempDir dir(TempDir::Mode::enter);
    for (const char* name : {"c.wav", "A.wav", "b.wav", ".hidden", "a.wav"})
        write_wav(std::string("wav/music/") + name);
    std::vector<std::string> entries;
    ASSERT_TRUE(list_music_folder("wav/music", entries));
    EXPECT_EQ((std::vector<std::string>{".", "..", ".hidden", "A.wav", "a.wav", "b.wav", "c.wav"}),
              entries);
    EXPECT_FALSE(list_music_folder("wav/none", entries));
    EXPECT_TRUE(entries.empty());
}

// FIX(gribbleton-music-listing-bound): a folder of many files with long names is listed within
// the bound of what can still be reached. The bound for `most` entries: no more than most +
// kMusicListingSlack names held at once, each at most NAME_MAX + 1 bytes; their vector's buffer,
// at most twice that many strings, and once more while it grows; and 64 KiB for the folder's
// stream. Before, every name was held, whatever the folder.
TEST(MusicFolder, AFolderOfManyFilesIsListedWithinTheBound) {
    TempDir dir(TempDir::Mode::enter);
    constexpr int kFiles = 3000;
    std::vector<std::string> names = {".", ".."};
    for (int k = 0; k < kFiles; ++k) {
        char number[8];
        std::snprintf(number, sizeof number, "%05d", k);
        names.push_back(number + std::string(200, 'x'));
    }
    for (size_t k = 2; k < names.size(); ++k)
        write_file("wav/music/" + names[k], "");
    for (size_t most : {size_t{0}, size_t{3}, size_t{1500}, names.size(), size_t{5000}}) {
        std::vector<std::string> entries;
        bool listed = false;
        const size_t peak =
            allocation_peak([&] { listed = list_music_folder("wav/music", entries, most); });
        ASSERT_TRUE(listed) << most;
        const size_t kept = std::min(most, names.size());
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + kept), entries) << most;
        const size_t held = most + kMusicListingSlack;
        const size_t bound = std::min(held, names.size()) * (NAME_MAX + 1) +
                             3 * held * sizeof(std::string) + 64 * 1024;
        if (allocation_peak_measurable()) {
            EXPECT_LE(peak, bound) << most;
        }
    }
}

class MusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO));
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_U8, 2, 128)) << Mix_GetError();
        Mix_AllocateChannels(2);
        sound_slots = static_cast<Mix_Chunk**>(std::calloc(2, sizeof(Mix_Chunk*)));
        sound_count = 1;
        sound_enabled = 1;
        music_index = 3;
        message_log_clear();
    }
    void TearDown() override {
        if (sound_slots != nullptr) {
            if (sound_slots[0] != nullptr)
                free_gated_sample(sound_slots[0]);
            std::free(sound_slots);
        }
        sound_slots = nullptr;
        sound_count = 0;
        Mix_CloseAudio();
        SDL_Quit();
    }
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(MusicTest, PressesGoThroughTheFolderInNameOrderThenOffThenAgain) {
    // Made in another order than their names': the listing must not follow the file system.
    for (const char* name : {"zulu.wav", "alpha.wav", "mike.wav"})
        write_wav(std::string("wav/music/") + name);
    const char* expected[] = {"now playing: alpha", "now playing: mike", "now playing: zulu",
                              "music off", "now playing: alpha"};
    const int16_t index_after[] = {4, 5, 6, 3, 4};
    for (int press = 0; press < 5; ++press) {
        music_next_track();
        EXPECT_EQ(expected[press], newest_line()) << press;
        EXPECT_EQ(index_after[press], music_index) << press;
        if (press != 3) {
            EXPECT_NE(nullptr, sound_slots[0]);
            EXPECT_TRUE(Mix_Playing(0));
        }
    }
}

TEST_F(MusicTest, ShortNameShowsAsEmpty) {
    write_wav("wav/music/abcd");
    music_next_track();
    EXPECT_EQ("now playing: ", newest_line());
}

// The file is named once, when it does not load; its empty slot then plays nothing, silently.
TEST_F(MusicTest, FileThatDoesNotLoadIsNamedOnceAndItsSlotIsSilent) {
    write_file("wav/music/broken.wav", "not a wave");
    testing::internal::CaptureStderr();
    music_next_track();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(nullptr, sound_slots[0]);
    EXPECT_EQ("now playing: broken", newest_line());
    EXPECT_EQ(0u, errors.rfind("error load wav/music/broken.wav: ", 0)) << errors;
    EXPECT_EQ(1, std::count(errors.begin(), errors.end(), '\n')) << errors;
    testing::internal::CaptureStderr();
    for (int play = 0; play < 20; ++play)
        sound_play(0, -1);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

// FIX(gribbleton-music-track-sized): a track that would hold more than kMusicTrackMaxSize once
// loaded, or whose header claims more than the file holds, is named and not loaded, and asks for
// next to nothing on the way.
TEST_F(MusicTest, ATrackThatWouldAskForTooMuchIsNamedAndNotLoaded) {
    // A 64-sample track whose data chunk claims 4 GiB: the loader would allocate the claim.
    std::string liar = mono_pcm_wav(8, 22050, std::vector<uint16_t>(64, 128));
    const size_t data_length_at = liar.size() - 64 - 4;
    ASSERT_EQ("data", liar.substr(data_length_at - 4, 4));
    liar.replace(data_length_at, 4, "\xf0\xff\xff\xff");
    // 5 MiB at 4000 Hz mono: the mixer's conversion to 22050 Hz stereo multiplies it past 32 MiB.
    const std::string enlarged = mono_pcm_wav(8, 4000, std::vector<uint16_t>(5 << 20, 128));
    struct Row {
        const char* what;
        const std::string& content;
        const char* cause;
    };
    const Row rows[] = {
        {"a chunk past the end", liar, "a chunk runs past the end of the file"},
        {"enlarged by the mixer", enlarged, "more than the 24 MiB one sample may"},
    };
    // What reading a track's header and naming it may take: SDL's file and error bookkeeping.
    const size_t bound = 64 * 1024;
    for (const Row& row : rows) {
        write_file("wav/music/track.wav", row.content);
        music_index = 3;
        testing::internal::CaptureStderr();
        const size_t peak = allocation_peak([] { music_next_track(); });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(0u, said.rfind("error load wav/music/track.wav: ", 0)) << said;
        EXPECT_NE(std::string::npos, said.find(row.cause)) << row.what << ": " << said;
        EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
        EXPECT_EQ(nullptr, sound_slots[0]) << row.what;
        EXPECT_EQ("now playing: track", newest_line()) << row.what;
        if (allocation_peak_measurable()) {
            EXPECT_LE(peak, bound) << row.what;
        }
    }
}

TEST_F(MusicTest, NameTooLongForThePathIsNotLoadedUnderACutName) {
    const std::string name =
        std::string(246, 'n') + ".wav";  // "wav/music/" and the name need 260 characters
    write_wav("wav/music/" + name);
    // A file with the name that a cut path would give must not be loaded in its place.
    write_wav("wav/music/" + name.substr(0, 254 - 10));
    music_index = 4;  // the long name sorts after its cut form
    testing::internal::CaptureStderr();
    music_next_track();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(nullptr, sound_slots[0]);
    EXPECT_NE(std::string::npos, errors.find("music file name too long"));
    EXPECT_EQ("now playing: nnnnnnnnnnnn", newest_line());
    EXPECT_EQ(5, music_index);
}

TEST_F(MusicTest, MissingFolderLeavesTheMusicOffAndTheLogAlone) {
    music_next_track();
    EXPECT_EQ("", newest_line());
    EXPECT_EQ(3, music_index);
}

// A FIFO in the folder is a track that does not load: named once, without waiting for a writer,
// and the next press goes on to the next track.
TEST_F(MusicTest, AFifoInTheFolderIsNamedAndSkipped) {
    make_fifo("wav/music/alpha.wav");
    write_wav("wav/music/beta.wav");
    // In a fresh process, as the audio thread runs here: the alarm ends a load that waits.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_EXIT(
        {
            end_by_alarm_after(10);
            music_next_track();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^error load wav/music/alpha.wav: not a regular file\n$");
    testing::internal::CaptureStderr();
    music_next_track();
    EXPECT_EQ("error load wav/music/alpha.wav: not a regular file\n",
              testing::internal::GetCapturedStderr());
    EXPECT_EQ(nullptr, sound_slots[0]);
    EXPECT_EQ("now playing: alpha", newest_line());
    music_next_track();
    EXPECT_NE(nullptr, sound_slots[0]);
    EXPECT_EQ("now playing: beta", newest_line());
}

TEST_F(MusicTest, NothingWithoutASampleBank) {
    write_wav("wav/music/alpha.wav");
    std::free(sound_slots);
    sound_slots = nullptr;
    music_next_track();
    EXPECT_EQ("", newest_line());
    EXPECT_EQ(3, music_index);
}

}  // namespace
