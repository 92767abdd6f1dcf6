#include "platform/sdl_exit.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display.h"
#include "platform/pad_standin.h"

namespace {

// Opens the audio device with a short buffer, so SDL's audio thread calls back all the time, and
// lets it play.
void play_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        std::exit(2);
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 64;
    wanted.callback = [](void*, Uint8* stream, int length) { SDL_memset(stream, 0, length); };
    if (SDL_OpenAudio(&wanted, nullptr) != 0)
        std::exit(2);
    SDL_PauseAudio(0);
    SDL_Delay(5);
}

// A program that exits while the audio plays, without shutting SDL down (as a game does on a
// missing data file), ends with its own status on both libraries: the compatibility library
// crashed in SDL 2's audio thread now and then as the process ended.
TEST(SdlExit, AProgramEndingWhileTheAudioPlaysEndsWithItsStatus) {
    auto audio_then_exit = [] {
        play_audio();
        shut_sdl_down_at_exit();
        shut_sdl_down_at_exit();  // once is enough
        std::exit(3);
    };
    for (int run = 0; run < 60; ++run)
        EXPECT_EXIT(audio_then_exit(), testing::ExitedWithCode(3), "") << "run " << run;
}

// With a window, the pad's stand-in and the close watch in SDL's event filter: SDL's shutdown at
// exit still filters the window's last events, through a chain that is still there.
TEST(SdlExit, AProgramWithAWindowEndsWithItsStatus) {
    auto window_then_exit = [] {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0)
            std::exit(2);
        if (display_set_video_mode(320, 240, 16, 0) == nullptr)
            std::exit(2);
        pad_standin_start({SDLK_f});
        play_audio();
        std::exit(3);
    };
    for (int run = 0; run < 10; ++run)
        EXPECT_EXIT(window_then_exit(), testing::ExitedWithCode(3), "") << "run " << run;
}

}  // namespace
