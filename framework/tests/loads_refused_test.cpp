// A FIFO or a huge file where the framework loads a picture or a sample: refused without an open,
// with one line naming it, and the load's own way on after it (the end of the program for a
// picture, the next sample for a sample).
#include "framework/pictures.h"
#include "framework/sound_table.h"

#include "platform/load_gate.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void write_bmp(const char* path) {
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 8, 0, 0, 0, 0);
    ASSERT_NE(nullptr, picture);
    ASSERT_EQ(0, SDL_SaveBMP(picture, path)) << SDL_GetError();
    SDL_FreeSurface(picture);
}

TEST(RefusedPictures, AFifoOrAHugePictureEndsTheProgramAsOneThatDoesNotLoad) {
    TempDir dir{TempDir::Mode::enter};
    write_file("bmp/keep", "");
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        write_bmp("bmp/brand.bmp");
        fault.make("bmp/brand.bmp");
        expect_load_ends_program([] { load_bmp_or_exit("bmp/brand.bmp"); }, 0,
                                 std::string("Error loading bmp/brand.bmp: ") + fault.cause_pattern,
                                 fault.what);
        std::remove("bmp/brand.bmp");  // a FIFO would hold the next case's writing
    }
}

// FIX(loads-gated): a picture the gate does not take (wider than kPictureSideMax, which the
// library would load) ends the program as one that does not load, the gate's cause in its line.
TEST(RefusedPictures, APictureWiderThanTheGateTakesEndsTheProgramWithTheCause) {
    TempDir dir{TempDir::Mode::enter};
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, kPictureSideMax + 1, 1, 8, 0, 0, 0, 0);
    ASSERT_NE(nullptr, picture);
    ASSERT_EQ(0, SDL_SaveBMP(picture, "wide.bmp")) << SDL_GetError();
    SDL_FreeSurface(picture);
    expect_load_ends_program([] { load_bmp_or_exit("wide.bmp"); }, 0,
                             "Error loading wide.bmp: .*" + std::to_string(kPictureSideMax) + ".*",
                             "a picture past the gate's side");
}

class RefusedSamples : public testing::Test {
protected:
    void SetUp() override {
        sound_slots = nullptr;
        sound_count = 0;
        sound_volume = 16;
        sound_enabled = 1;
    }
    void TearDown() override {
        // The bank never frees its samples; the test does, so that only real leaks are reported.
        if (sound_slots != nullptr) {
            Mix_HaltChannel(-1);
            for (int32_t i = 0; i <= sound_count; ++i)
                free_gated_sample(sound_slots[i]);
            sound_close();
        }
    }
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(RefusedSamples, AreNamedAndTheNextSamplesTakeTheirSlots) {
    const std::string wav = mono_pcm_wav(8, 22050, std::vector<uint16_t>(50, 0x80));
    write_file("wav/a.wav", wav);
    // Twice as long: it shows where it went.
    write_file("wav/c.wav", mono_pcm_wav(8, 22050, std::vector<uint16_t>(100, 0x80)));
    make_fifo("wav/pipe.wav");
    write_file("wav/huge.wav", wav);
    extend_file("wav/huge.wav", kHugeDataFileSize);
    write_file("wav/racket.elf", "#:4\nw:a\nw:pipe\nw:huge\nw:c\n");
    ASSERT_TRUE(comes_back_within(kLoadPatienceSeconds, sound_init))
        << "the bank waited on the FIFO";

    testing::internal::CaptureStderr();
    sound_init();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        "error load wav/pipe.wav: not a regular file\n"
        "error load wav/huge.wav: too large for a data file (more than 32 MiB)\n",
        said);
    ASSERT_EQ(4, sound_count);
    ASSERT_NE(nullptr, sound_slots[0]);
    ASSERT_NE(nullptr, sound_slots[1]);
    EXPECT_EQ(2 * sound_slots[0]->alen, sound_slots[1]->alen);
    EXPECT_EQ(nullptr, sound_slots[2]);
}

}  // namespace
