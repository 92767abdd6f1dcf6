#include "system.h"

#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "input.h"
#include "platform/audio_hint.h"
#include "platform/console_menu.h"
#include "platform/display.h"
#include "platform/quit_signals.h"

SDL_Surface* screen = nullptr;
const char* window_caption = "Quindo v0.1";
FPSmanager frame_rate;
int frame_count = 0;
Timer second_timer;
Timer run_timer;

namespace {

constexpr Uint32 kScreenFlags = SDL_HWSURFACE | SDL_DOUBLEBUF;
constexpr int kAudioRate = 22050;
constexpr int kAudioChannels = 2;
constexpr int kAudioBufferSamples = 256;

bool quit_to_menu_ran = false;

void framerate_delay() {
    SDL_framerateDelay(&frame_rate);
}

}  // namespace

// FIX(quindo-flip-through-display): guards against a flip past the display stand-in, which on a
// 24-bit desktop left SDL's generic converter to show each frame at ten times the table's cost.
SystemHooks system_hooks{framerate_delay, display_show, run_console_menu};

bool start_system() {
    // FIX(quindo-quit-signals): SIGINT and SIGTERM end every screen as the game's own quit does.
    // Installed before SDL starts, so SDL leaves the handler in place.
    quit_signals_install();
    switch (start_sdl(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK)) {
    case SdlStart::started: break;
    case SdlStart::failed:
        std::fprintf(stderr, "quindo: cannot start SDL: %s\n", SDL_GetError());
        return false;
    case SdlStart::no_audio:
        std::fprintf(stderr, "quindo: cannot open the audio device: %s\n", SDL_GetError());
        print_no_audio_hint();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    screen = display_set_video_mode(kScreenWidth, kScreenHeight, kScreenBits, kScreenFlags);
    // FIX(quindo-video-mode): guards against drawing on a screen that was never set.
    if (screen == nullptr) {
        std::fprintf(stderr, "quindo: cannot set the video mode 320x240x16: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    SDL_WM_SetCaption(window_caption, nullptr);
    // The pad's events come in as joystick 0's; the game reads keyboard and mouse itself, so the
    // keyboard never stands in for the pad here.
    SDL_JoystickOpen(0);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "quindo: cannot start the TrueType renderer: %s\n", TTF_GetError());
        SDL_Quit();
        return false;
    }
    // FIX(quindo-audio-cause): guards against naming an older error as the audio device's (the
    // joystick's, when SDL started without an audio driver).
    SDL_ClearError();
    if (Mix_OpenAudio(kAudioRate, AUDIO_S16LSB, kAudioChannels, kAudioBufferSamples) != 0) {
        std::fprintf(stderr, "quindo: cannot open the audio device: %s\n", audio_open_failure());
        print_no_audio_hint();
        TTF_Quit();
        SDL_Quit();
        return false;
    }
    // KEPT(quindo-volume-not-applied-at-start): the level starts at 10 and nothing is set: the
    // mixer's own full volume is what level 10 gives.
    SDL_initFramerate(&frame_rate);
    SDL_setFramerate(&frame_rate, kFramesPerSecond);
    second_timer.start();
    run_timer.start();
    return true;
}

void end_frame() {
    system_hooks.frame_wait();
    frame_count += 1;
    system_hooks.flip(screen);
}

void set_resized_video_mode(int width, int height) {
    const Uint32 flags = SDL_HWSURFACE | SDL_RESIZABLE | SDL_DOUBLEBUF;
    SDL_Surface* resized = display_set_video_mode(width, height, kScreenBits, flags);
    // FIX(quindo-resize-mode): guards against a refused size leaving no screen to draw on.
    if (resized == nullptr)
        resized = display_set_video_mode(kScreenWidth, kScreenHeight, kScreenBits, flags);
    if (resized == nullptr)
        exit_with_message(1, "quindo: cannot set the video mode after a resize: %s\n",
                          SDL_GetError());
    screen = resized;
}

void exit_with_message(int status, const char* format, const char* detail) {
    std::fprintf(stderr, format, detail);
    Mix_CloseAudio();
    if (TTF_WasInit())
        TTF_Quit();
    SDL_Quit();
    std::exit(status);
}

void quit_to_menu() {
    // FIX(quindo-quit-once): guards against a second release of what the first call freed.
    if (quit_to_menu_ran)
        return;
    quit_to_menu_ran = true;
    free_assets_for_quit();
    TTF_Quit();
    if (system_hooks.run_console_menu() != 0) {
        // FIX(quindo-failed-exec): guards against the menu drawing with freed pictures and
        // closed fonts when the console's menu program cannot start: the game ends instead.
        quit_requested = 1;
    }
}
