// What a game's gated pictures and samples hold together, within the gate's totals.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gate_fixture.h"
#include "platform/load_gate.h"
#include "tests/support/files.h"
#include "tests/support/picture_files.h"
#include "tests/support/wav.h"

namespace {

// A 32-bit picture of the most one may hold.
constexpr uint64_t kLargestPicture = kPictureMaxSize + kPictureRecordSize;
// As many of them as the pictures' total holds.
constexpr uint64_t kLargestPicturesHeld = kPicturesMaxHeld / kLargestPicture;
// The byte count in the first test's expected error is four pictures' worth, 4 * 4198400 =
// 16793600, so a change to the limits that alters this quotient should stop the build here.
static_assert(kLargestPicturesHeld == 3, "the fourth largest picture passes the total");

class GateTotals : public GateTest {
protected:
    // Frees what the test still holds before the base TearDown, which expects both of the gate's
    // counts to be zero and then closes the mixer and SDL. A failed load may have left a null in
    // the lists; SDL_FreeSurface ignores one.
    void TearDown() override {
        for (SDL_Surface* picture : pictures_)
            SDL_FreeSurface(picture);
        for (Mix_Chunk* sample : samples_)
            free_gated_sample(sample);
        GateTest::TearDown();
    }

    // Whatever a test loads goes in these lists, and a test that frees an entry itself must also
    // pop it, or TearDown frees it a second time.
    std::vector<SDL_Surface*> pictures_;
    std::vector<Mix_Chunk*> samples_;
};

TEST_F(GateTotals, PicturesPastTheTotalAreRefusedUntilTheGameFreesOne) {
    write_file("large.bmp", bmp_file(bmp_form(1024, 1024, 32)));
    for (uint64_t i = 0; i < kLargestPicturesHeld; ++i) {
        pictures_.push_back(load_gated_bmp("large.bmp"));
        ASSERT_NE(nullptr, pictures_.back()) << SDL_GetError();
    }
    EXPECT_EQ(kLargestPicturesHeld * kLargestPicture, gated_pictures_held());

    // This call, unlike load_gated_bmp, also gives the reason for the refusal, which tells a full
    // total from a file refused for its own size.
    const GatedPicture past = load_gated_picture("large.bmp", kBmpDecoder);
    EXPECT_EQ(nullptr, past.picture);
    EXPECT_EQ(GateRefusal::over_total, past.refusal);
    EXPECT_STREQ("the game's pictures would hold 16793600 bytes, more than 16 MiB", SDL_GetError());

    // The game frees one as any surface: the next load counts it out and takes its place.
    SDL_FreeSurface(pictures_.back());
    pictures_.pop_back();
    pictures_.push_back(load_gated_bmp("large.bmp"));
    EXPECT_NE(nullptr, pictures_.back()) << SDL_GetError();
    EXPECT_EQ(kLargestPicturesHeld * kLargestPicture, gated_pictures_held());
}

TEST_F(GateTotals, AConversionKeptCountsTowardsTheTotal) {
    write_file("large.bmp", bmp_file(bmp_form(1024, 1024, 32)));
    // Loads one fewer than fit, two of three, so that the surface made below takes the last place.
    for (uint64_t i = 0; i + 1 < kLargestPicturesHeld; ++i)
        pictures_.push_back(load_gated_bmp("large.bmp"));
    // Made by SDL directly, so the gate knows nothing of it until hold_gated_picture. Its 1024 *
    // 1024 * 4 = 4194304 bytes of pixels match the loaded pictures'.
    SDL_Surface* kept = SDL_CreateRGBSurface(SDL_SWSURFACE, 1024, 1024, 32, 0, 0, 0, 0);
    ASSERT_NE(nullptr, kept);
    hold_gated_picture(kept);
    pictures_.push_back(kept);
    EXPECT_EQ(kLargestPicturesHeld * kLargestPicture, gated_pictures_held());
    EXPECT_EQ(nullptr, load_gated_bmp("large.bmp"));
}

// 8 MiB of sound in the mixer's own format: the mixer keeps the loader's buffer as it is.
constexpr uint32_t kEightMiB = 8 * 1024 * 1024;
constexpr uint64_t kEightMiBSample = kEightMiB + sizeof(Mix_Chunk);
constexpr uint64_t kEightMiBSamplesHeld = kSamplesMaxHeld / kEightMiBSample;
static_assert(kEightMiBSamplesHeld == 3, "the fourth passes the total");

TEST_F(GateTotals, SamplesPastTheTotalAreRefusedUntilTheGameFreesOne) {
    open_mixer(kBankMixer);
    write_file("large.wav", pcm_wav(2, 22050, 8, kEightMiB));
    for (uint64_t i = 0; i < kEightMiBSamplesHeld; ++i) {
        // The room passed is the whole total, so a single sample always fits it and the fourth
        // load fails on the total, not on the caller's room.
        const GatedSample gated = load_gated_sample_within("large.wav", kSamplesMaxHeld);
        ASSERT_NE(nullptr, gated.sample) << SDL_GetError();
        EXPECT_EQ(kEightMiBSample, gated.held);
        samples_.push_back(gated.sample);
    }
    EXPECT_EQ(kEightMiBSamplesHeld * kEightMiBSample, gated_samples_held());

    const GatedSample past = load_gated_sample_within("large.wav", kSamplesMaxHeld);
    EXPECT_EQ(nullptr, past.sample);
    EXPECT_EQ(GateRefusal::over_total, past.refusal);
    // rfind from position 0 tests only how the text starts: the number after it depends on
    // sizeof(Mix_Chunk), which differs between platforms.
    EXPECT_EQ(0u, std::string(SDL_GetError()).rfind("the game's samples would hold ", 0))
        << SDL_GetError();

    free_gated_sample(samples_.back());
    samples_.pop_back();
    // The count is checked with no load in between: free_gated_sample itself takes the sample out,
    // while a picture freed through SDL is counted out later.
    EXPECT_EQ((kEightMiBSamplesHeld - 1) * kEightMiBSample, gated_samples_held());
    samples_.push_back(load_gated_sample("large.wav"));
    EXPECT_NE(nullptr, samples_.back()) << SDL_GetError();
}

TEST_F(GateTotals, ASamplePastItsCallersRoomIsRefused) {
    open_mixer(kBankMixer);
    write_file("sample.wav", pcm_wav(2, 22050, 8, 1000));
    // The room has to cover the Mix_Chunk record as well as the 1000 bytes of sound. One byte less
    // is refused and exactly this much is accepted, so the limit is inclusive.
    const uint64_t held = 1000 + sizeof(Mix_Chunk);
    const GatedSample past = load_gated_sample_within("sample.wav", held - 1);
    EXPECT_EQ(nullptr, past.sample);
    EXPECT_EQ(GateRefusal::over_room, past.refusal);
    EXPECT_STREQ(("it would hold " + std::to_string(held) + " bytes, more than the " +
                  std::to_string(held - 1) + " left to it")
                     .c_str(),
                 SDL_GetError());
    const GatedSample within = load_gated_sample_within("sample.wav", held);
    EXPECT_NE(nullptr, within.sample) << SDL_GetError();
    samples_.push_back(within.sample);
}

}  // namespace
