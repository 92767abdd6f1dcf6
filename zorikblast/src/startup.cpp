#include "startup.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "draw.h"
#include "game.h"
#include "platform/audio_hint.h"
#include "platform/display.h"
#include "platform/pad_standin.h"
#include "platform/quit_signals.h"
#include "state_frames.h"

namespace {
constexpr int kScreenBitsPerPixel = 16;
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerChunk = 4096;
}  // namespace

namespace {

// One line naming why no sound device opened, then the hint for playing without one.
void report_no_audio(const char* cause) {
    std::fprintf(stderr, "zorikblast: cannot open the audio device: %s\n", cause);
    print_no_audio_hint();
}

}  // namespace

bool start_system() {
    // FIX(zorikblast-quit-signals): installed before SDL starts, so SDL leaves the handler in
    // place; present() ends the game on a signal as EXIT does.
    quit_signals_install();
    switch (start_sdl(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK)) {
    case SdlStart::started: break;
    case SdlStart::failed: return false;  // no message
    case SdlStart::no_audio: report_no_audio(SDL_GetError()); return false;
    }
    std::atexit(SDL_Quit);
    screen = display_set_video_mode(kScreenWidth, kScreenHeight, kScreenBitsPerPixel, 0);
    if (screen == nullptr) {
        std::fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
        return false;
    }
    SDL_ShowCursor(0);
    // FIX(zorikblast-mixer-checked): guards against a start without a sound device ending at the
    // first sample with "Audio device hasn't been opened": the open is tested, its cause named.
    SDL_ClearError();
    if (Mix_OpenAudio(kMixerRate, AUDIO_S16LSB, kMixerChannels, kMixerChunk) != 0) {
        report_no_audio(audio_open_failure());
        return false;
    }
    SDL_JoystickOpen(0);
    // The pad is read only as button states: its events never queue.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_EventState(SDL_JOYBUTTONDOWN, SDL_IGNORE);
    SDL_EventState(SDL_JOYBUTTONUP, SDL_IGNORE);
    pad_standin_start();
    return true;
}

int game_main() {
    if (!start_system())
        return 1;
    load_assets_or_exit();
    static Game game;
    start_run(game);
    // KEPT(zorikblast-quit-event-unread): the event queue is never read, so SDL's quit event does
    // nothing by itself; the game ends by EXIT in its title menu, SIGINT or SIGTERM, or the
    // desktop window's close button, which the display's watch sees as the pad's update pumps
    // SDL's events (present()).
    for (;;)
        main_loop_pass(game);
}
