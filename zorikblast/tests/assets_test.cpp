// Loading the assets: the order and percentages, and the one line and stop at a missing or
// damaged file.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"

namespace {

std::string text_of(std::FILE* file) {
    std::string text;
    std::rewind(file);
    int c = 0;
    while ((c = std::fgetc(file)) != EOF)
        text.push_back(static_cast<char>(c));
    return text;
}

// A mono 16-bit PCM WAV of a few silent samples at 44100 Hz.
std::string tiny_wav() {
    return mono_pcm_wav(16, 44100, std::vector<uint16_t>(32, 0));
}

void write_pictures() {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 24, 0xff0000, 0xff00, 0xff, 0);
    ASSERT_NE(nullptr, picture);
    write_file("gfx/.keep", "");
    for (int i = 0; i < kPictureCount; ++i)
        ASSERT_EQ(0, SDL_SaveBMP(picture, kAssetTable[i].path));
    SDL_FreeSurface(picture);
}

class AssetLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO));
        ASSERT_EQ(0, Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096));
        out_ = std::tmpfile();
        err_ = std::tmpfile();
    }
    void TearDown() override {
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
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%", text_of(out_));
    const std::string err = text_of(err_);
    EXPECT_EQ(0u, err.find("zorikblast: cannot load gfx/sprites.bmp: ")) << err;
    EXPECT_EQ(1, std::count(err.begin(), err.end(), '\n'));
    EXPECT_EQ(nullptr, assets.Sprites);
}

TEST_F(AssetLoading, PicturesAndSamplesLoadThenAMissingTrackIsNamed) {
    write_pictures();
    for (int i = kPictureCount; i < kPictureCount + kSampleCount; ++i)
        write_file(kAssetTable[i].path, tiny_wav());
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%  24%  26%  28%  30%  40%",
              text_of(out_));
    EXPECT_EQ(0u, text_of(err_).find("zorikblast: cannot load sfx/music_menu.ogg: "));
    EXPECT_NE(nullptr, assets.Gameover);
    EXPECT_NE(nullptr, assets.samples[static_cast<int>(Sample::ohno)]);
}

TEST_F(AssetLoading, ADamagedPictureIsNamed) {
    write_pictures();
    write_file("gfx/font25.bmp", "BM but not a picture");
    EXPECT_FALSE(load_assets(out_, err_));
    EXPECT_EQ("  0%  2%  4%  6%", text_of(out_));
    EXPECT_EQ(0u, text_of(err_).find("zorikblast: cannot load gfx/font25.bmp: "));
}

TEST_F(AssetLoading, FreeAssetsLeavesEverySlotEmpty) {
    write_pictures();
    load_assets(out_, err_);
    free_assets();
    EXPECT_EQ(nullptr, assets.Sprites);
    EXPECT_EQ(nullptr, assets.Gameover);
}

}  // namespace
