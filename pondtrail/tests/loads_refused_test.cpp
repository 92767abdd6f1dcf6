// A FIFO or a huge file at a path pondtrail hands to SDL's loaders is refused without an open:
// the loader gives nothing, as for a file that does not load, with SDL's error saying why, which
// the game's one line for the file shows (and then ends or goes on without it, as for any file
// that does not load).
#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "picture.h"
#include "sound.h"
#include "tests/support/child.h"
#include "tests/support/files.h"
#include "tests/support/refused_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav.h"
#include "ttf_text.h"

namespace {

// A font from the Debian package the project installs (fonts-dejavu-core).
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Each of the game's loaders, given a path: whether it gave something (which it frees).
struct Loader {
    const char* path;
    std::function<bool(const char* path)> loads;
};

std::vector<Loader> loaders() {
    return {
        {"data/back.png",
         [](const char* path) {
             SDL_Surface* picture = load_image(path);
             SDL_FreeSurface(picture);
             return picture != nullptr;
         }},
        {"data/plop1.wav",
         [](const char* path) {
             Mix_Chunk* sound = load_sound(path);
             Mix_FreeChunk(sound);
             return sound != nullptr;
         }},
        // A WAV: the mixer plays one as music too.
        {"data/music.wav",
         [](const char* path) {
             Mix_Music* music = load_music(path);
             Mix_FreeMusic(music);
             return music != nullptr;
         }},
        {"data/font.ttf",
         [](const char* path) {
             TTF_Font* font = open_ttf_font(path, 16);
             close_ttf_font(font);
             return font != nullptr;
         }},
    };
}

// A file each loader takes, in its place.
void write_loadable(const std::string& path) {
    if (path == "data/back.png") {
        SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 16, 0, 0, 0, 0);
        ASSERT_EQ(0, SDL_SaveBMP(picture, path.c_str()));  // SDL_image reads a BMP too
        SDL_FreeSurface(picture);
    } else if (path == "data/font.ttf") {
        write_file(path, read_file(kFontPath));
    } else {
        write_file(path, mono_pcm_wav(8, 22050, std::vector<uint16_t>(64, 0x80)));
    }
}

class RefusedLoads : public testing::Test {
protected:
    void SetUp() override {
        start_test_video();
        ASSERT_EQ(0, TTF_Init()) << TTF_GetError();
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024)) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        TTF_Quit();
        SDL_Quit();
    }
    TempDir dir_{TempDir::Mode::enter};
};

TEST_F(RefusedLoads, AFifoOrAHugeFileGivesNothingAndSaysWhy) {
    write_file("data/keep", "");
    for (const Loader& loader : loaders()) {
        for (const RefusedFileKind& fault : kRefusedFileKinds) {
            write_loadable(loader.path);
            ASSERT_TRUE(loader.loads(loader.path)) << loader.path << ": " << SDL_GetError();
            fault.make(loader.path);
            // The child frees nothing it did not get: it takes no lock the mixer's thread holds.
            ASSERT_TRUE(comes_back_within(kLoadPatienceSeconds, [&] { loader.loads(loader.path); }))
                << loader.path << " waited on the " << fault.what;
            EXPECT_FALSE(loader.loads(loader.path)) << loader.path << " as a " << fault.what;
            EXPECT_EQ(fault.cause, std::string(SDL_GetError()))
                << loader.path << " as a " << fault.what;
            std::remove(loader.path);  // a FIFO would hold the next case's writing
        }
    }
}

}  // namespace
