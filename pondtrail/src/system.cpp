#include "system.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "buttons.h"
#include "picture.h"
#include "platform/audio_hint.h"
#include "platform/console_menu.h"
#include "platform/display.h"
#include "platform/pad_standin.h"
#include "platform/quit_signals.h"

namespace {
// The mixer's format: 22050 Hz, signed 16-bit little-endian stereo, chunks of 128 samples.
constexpr int kMixerRate = 22050;
constexpr int kMixerChannels = 2;
constexpr int kMixerChunkSize = 128;
constexpr int kScreenDepth = 16;  // bits per pixel
// One line naming why no sound device opened, then the hint for playing without one.
void report_no_audio(const char* cause) {
    std::fprintf(stderr, "pondtrail: cannot open the audio device: %s\n", cause);
    print_no_audio_hint();
}

}  // namespace

SDL_Surface* screen = nullptr;
SDL_Joystick* joystick = nullptr;
SDL_Surface* overlay = nullptr;
Timer frame_timer;
uint32_t frame_count = 0;
int32_t music_volume = kMusicVolumeStart;

// FIX(pondtrail-start-failures): guards against running on without SDL, a screen or the mixer.
bool init_system() {
    // FIX(pondtrail-quit-signals): guards against a game that SIGINT and SIGTERM cannot stop (SDL
    // made them a quit event, which the game drops): they end it through its own way out.
    quit_signals_install();
    // Started in two steps, so that a missing sound device is told apart from the rest.
    switch (start_sdl(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK)) {
    case SdlStart::started: break;
    case SdlStart::failed:
        std::fprintf(stderr, "pondtrail: cannot start SDL: %s\n", SDL_GetError());
        return false;
    case SdlStart::no_audio: report_no_audio(SDL_GetError()); return false;
    }
    screen = display_set_video_mode(kScreenWidth, kScreenHeight, kScreenDepth,
                                    SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) {
        std::fprintf(stderr, "pondtrail: cannot set the video mode 320x240x16: %s\n",
                     SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    joystick = SDL_JoystickOpen(0);
    pad_standin_start();
    // The game draws no TrueType text, so a failure here does not stop it.
    TTF_Init();
    // FIX(pondtrail-audio-cause): guards against naming an older error as the audio device's
    // (the joystick's, when the classic library started without an audio driver).
    SDL_ClearError();
    if (Mix_OpenAudio(kMixerRate, AUDIO_S16LSB, kMixerChannels, kMixerChunkSize) != 0) {
        report_no_audio(audio_open_failure());
        TTF_Quit();
        SDL_Quit();
        return false;
    }
    Mix_VolumeMusic(music_volume);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    overlay = create_surface(kScreenWidth, kScreenHeight);
    frame_timer.start();
    return true;
}

void end_frame() {
    system_hooks.flip(screen);
    while (frame_timer.get_ticks() < kFrameMilliseconds)
        system_hooks.clock.delay(1);
    frame_timer.start();
    frame_count += 1;
    poll_buttons();
    // KEPT(pondtrail-volume-every-frame): a held volume button moves the music by a step in
    // every frame, without a repeat delay; both buttons together cancel out.
    if (button_held[kPadVolumeUp] && music_volume < kMusicVolumeMax) {
        music_volume += kMusicVolumeStep;
        Mix_VolumeMusic(music_volume);
    }
    if (button_held[kPadVolumeDown] && music_volume != 0) {
        music_volume -= kMusicVolumeStep;
        Mix_VolumeMusic(music_volume);
    }
}

bool quit_asked() {
    return quit_signal_received() != 0 || display_close_requested();
}

void quit_to_menu() {
    Mix_CloseAudio();
    TTF_Quit();
    run_console_menu();
}
