// A FIFO or a huge file among the assets is refused without an open: loading stops there with
// one line naming it and why, as at a file that does not load.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <string>

#include "assets.h"
#include "test_support.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "tests/support/temp_dir.h"

namespace {

class RefusedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO));
        ASSERT_EQ(0, Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096));
    }
    void TearDown() override {
        free_assets();
        Mix_CloseAudio();
        SDL_Quit();
    }
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(RefusedAssets, AFifoOrAHugeFileStopsTheLoadingWithOneLine) {
    // A picture, a sample and a track, with the percentages printed up to each.
    const struct {
        int index;
        const char* printed;
    } assets_at[] = {
        {3, "  0%  2%  4%  6%"},
        {11, "  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%"},
        {16, "  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%  24%  26%  28%  30%  40%"},
    };
    for (const RefusedFileKind& fault : kRefusedFileKinds) {
        for (const auto& at : assets_at) {
            const char* path = kAssetTable[at.index].path;
            zt::write_assets_before(kAssetCount);
            fault.make(path);
            // The child's loads take no lock that the mixer's thread may hold.
            ASSERT_TRUE(comes_back_within(kLoadPatienceSeconds,
                                          [] {
                                              std::FILE* null = std::fopen("/dev/null", "w");
                                              load_assets(null, null);
                                          }))
                << path << ": the loading waited on the " << fault.what;
            std::FILE* out = std::tmpfile();
            std::FILE* err = std::tmpfile();
            EXPECT_FALSE(load_assets(out, err)) << path;
            EXPECT_EQ(at.printed, text_of(out)) << path;
            EXPECT_EQ(std::string("zorikblast: cannot load ") + path + ": " + fault.cause + "\n",
                      text_of(err));
            std::fclose(out);
            std::fclose(err);
            free_assets();
            std::remove(path);  // a FIFO would hold the next case's writing
        }
    }
}

}  // namespace
