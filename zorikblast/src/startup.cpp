#include "startup.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "assets.h"
#include "draw.h"
#include "game.h"
#include "platform/display.h"
#include "platform/pad_standin.h"
#include "state_frames.h"

namespace {
constexpr int kScreenBitsPerPixel = 16;
constexpr int kMixerRate = 44100;
constexpr int kMixerChannels = 2;
constexpr int kMixerChunk = 4096;
}  // namespace

bool start_system() {
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0)
        return false;
    std::atexit(SDL_Quit);
    screen = display_set_video_mode(kScreenWidth, kScreenHeight, kScreenBitsPerPixel, 0);
    if (screen == nullptr) {
        std::fprintf(stderr, "Couldn't set video mode: %s\n", SDL_GetError());
        return false;
    }
    SDL_ShowCursor(0);
    Mix_OpenAudio(kMixerRate, AUDIO_S16LSB, kMixerChannels, kMixerChunk);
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
    // KEPT(zorikblast-window-close-ignored): the event queue is never read, so closing the
    // window does nothing; the game ends by EXIT in its title menu (or a signal).
    for (;;)
        main_loop_pass(game);
}
