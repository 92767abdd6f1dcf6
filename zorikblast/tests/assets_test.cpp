// Loading the assets: the order and percentages, and the one line and stop at a missing or
// damaged file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "assets.h"
#include "test_support.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

// Gives each test SDL with an open mixer, and temporary files that catch the loader's output so it
// can be read back. dir_ is built before SetUp and destroyed after TearDown, so it outlasts
// everything the test loads.
class AssetLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO));
        ASSERT_EQ(0, Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096));
        out_ = std::tmpfile();
        err_ = std::tmpfile();
    }
    void TearDown() override {
        // The assets go first, while the mixer the samples were loaded for is still open.
        free_assets();
        std::fclose(out_);
        std::fclose(err_);
        Mix_CloseAudio();
        SDL_Quit();
    }
    TempDir dir_{TempDir::Mode::enter};
    std::FILE* out_ = nullptr;
    std::FILE* err_ = nullptr;
};

TEST(AssetTable, TwentyOneFilesWithTheirPercentagesInOrder) {
    std::string percentages;
    std::string paths;
    for (const AssetEntry& entry : kAssetTable) {
        percentages += entry.percentage;
        paths += std::string(entry.path) + " ";
    }
    EXPECT_EQ(
        "  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%  24%  26%  28%  30%  40%  60%"
        "  80%  90%  100%",
        percentages);
    EXPECT_EQ(
        "gfx/sprites.bmp gfx/title.bmp gfx/font9.bmp gfx/font25.bmp gfx/clear.bmp "
        "gfx/explosion.bmp gfx/gameover.bmp sfx/move.wav sfx/select.wav sfx/shoot00.wav "
        "sfx/shoot01.wav sfx/hit.wav sfx/artifice.wav sfx/oneup.wav sfx/okay.wav sfx/ohno.wav "
        "sfx/music_menu.ogg sfx/music_ingame.ogg sfx/clear.ogg sfx/begin.ogg sfx/gameover.ogg ",
        paths);
}

TEST_F(AssetLoading, AMissingFirstPictureStopsAfterItsPercentageWithOneLine) {
    // No asset has been written yet; the percentage is printed before its file is tried, so 0%
    // appears although nothing loads.
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%", text_of(out_));
    const std::string err = text_of(err_);
    // A find result of 0 means the line begins with this text; the reason after the colon is left
    // unchecked.
    EXPECT_EQ(0u, err.find("zorikblast: cannot load gfx/sprites.bmp: ")) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n'));
    EXPECT_EQ(nullptr, assets.Sprites);
}

TEST_F(AssetLoading, PicturesAndSamplesLoadThenAMissingTrackIsNamed) {
    // 7 pictures and 9 samples make 16 files, so the 17th entry, at 40%, is the first one missing.
    zt::write_assets_before(kPictureCount + kSampleCount);
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%  24%  26%  28%  30%  40%",
              text_of(out_));
    EXPECT_EQ(0u, text_of(err_).find("zorikblast: cannot load sfx/music_menu.ogg: "));
    EXPECT_NE(nullptr, assets.Gameover);
    EXPECT_NE(nullptr, assets.samples[static_cast<int>(Sample::ohno)]);
}

TEST_F(AssetLoading, ADamagedPictureIsNamed) {
    zt::write_assets_before(kPictureCount);
    // Replaces the fourth picture, hence the stop at 6%. The text keeps a bitmap's BM signature,
    // but no valid header follows it.
    write_file("gfx/font25.bmp", "BM but not a picture");
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%  2%  4%  6%", text_of(out_));
    EXPECT_EQ(0u, text_of(err_).find("zorikblast: cannot load gfx/font25.bmp: "));
}

TEST_F(AssetLoading, FreeAssetsLeavesEverySlotEmpty) {
    zt::write_assets_before(kPictureCount);
    // The result is ignored: loading stops at the first sample, but by then the picture slots are
    // filled and free_assets has something to empty. TearDown calls it again, so it must also
    // accept empty slots.
    load_assets(out_, err_);
    free_assets();
    EXPECT_EQ(nullptr, assets.Sprites);
    EXPECT_EQ(nullptr, assets.Gameover);
}

}  // namespace
