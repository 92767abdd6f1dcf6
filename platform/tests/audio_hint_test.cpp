#include "platform/audio_hint.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "sdl_events.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(AudioHint, IsOneLineNamingTheDummyDriver) {
    TempDir folder;
    const std::string path = folder.file("stderr.txt");
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    print_no_audio_hint(out);
    std::fclose(out);
    EXPECT_EQ("run with SDL_AUDIODRIVER=dummy to play without sound\n", read_file(path));
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

bool open_audio() {
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = [](void*, Uint8* stream, int length) { SDL_memset(stream, 0, length); };
    return SDL_OpenAudio(&wanted, nullptr) == 0;
}

constexpr Uint32 kGameFlags = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;

// An audio driver that does not exist: the classic library starts SDL without sound and leaves
// the joystick's error in place when the open fails; the compatibility library does not start
// audio, and SDL's error names the driver.
TEST(AudioFailure, AnUnknownDriverIsNamedAsTheCauseOnBothLibraries) {
    ScopedEnv driver("SDL_AUDIODRIVER", "nosuchdriver");
    if (on_compat_library()) {
        EXPECT_EQ(SdlStart::no_audio, start_sdl(kGameFlags));
        const std::string error = SDL_GetError();
        EXPECT_NE(std::string::npos, error.find("nosuchdriver")) << error;
        EXPECT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
        return;
    }
    ASSERT_EQ(SdlStart::started, start_sdl(kGameFlags)) << SDL_GetError();
    SDL_SetError("There are 0 joysticks available");  // what the pad's open leaves
    SDL_ClearError();
    EXPECT_FALSE(open_audio());
    EXPECT_STREQ("No available audio device", audio_open_failure());
    SDL_Quit();
}

// A driver that starts but cannot open: SDL's own error names the cause.
TEST(AudioFailure, ADeviceThatDoesNotOpenGivesSdlsError) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", "/nonexistent-folder/audio.raw");
    ASSERT_EQ(SdlStart::started, start_sdl(kGameFlags)) << SDL_GetError();
    EXPECT_NE(0u, SDL_WasInit(SDL_INIT_AUDIO));
    EXPECT_NE(0u, SDL_WasInit(SDL_INIT_VIDEO));
    SDL_SetError("There are 0 joysticks available");
    SDL_ClearError();
    EXPECT_FALSE(open_audio());
    const std::string cause = audio_open_failure();
    EXPECT_NE(std::string::npos, cause.find("/nonexistent-folder/audio.raw")) << cause;
    SDL_Quit();
}

// SDL that does not start for another reason: audio is not blamed.
TEST(AudioFailure, AStartThatFailsForAnotherCauseIsNotBlamedOnAudio) {
    ScopedEnv video("SDL_VIDEODRIVER", "nosuchvideo");
    EXPECT_EQ(SdlStart::failed, start_sdl(kGameFlags));
    const std::string error = SDL_GetError();
    EXPECT_NE(std::string::npos, error.find("video")) << error;
    SDL_Quit();
}

}  // namespace
