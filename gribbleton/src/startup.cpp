#include "startup.h"

#include <cstdio>
#include <cstdlib>

#include "dead_overlay.h"
#include "end_sequence.h"
#include "frame_loop.h"
#include "framework/pictures.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "help.h"
#include "hud.h"
#include "input.h"
#include "level_map.h"
#include "panel.h"
#include "platform/display.h"
#include "platform/pad_standin.h"
#include "signals.h"
#include "sprite_types.h"
#include "topten.h"
#include "topten_pictures.h"

namespace {
constexpr int16_t kMusicSlot = 0;
constexpr int16_t kBrandSlot = 14;
constexpr int16_t kSecondPictureSlot = 15;
}  // namespace

SDL_Surface* open_game_screen() {
    // FIX(gribbleton-tint-physical-palette): SDL_HWPALETTE keeps the blits' palette apart from the
    // displayed one, which select_palette tints.
    return display_set_video_mode(kScreenWidth, kScreenHeight, 8,
                                  SDL_SWSURFACE | SDL_HWPALETTE | SDL_FULLSCREEN);
}

void load_play_state() {
    frog_init_all();
    hud_init();
    sprites_init();
    level_reset();
    panel_load();
    dead_overlay_init();
    topten_pictures_init();
}

int game_main() {
    print_banner();
    install_signal_handlers();

    sound_enabled = 1;
    sound_init();

    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        std::fprintf(stderr, "Init err: %s.\n", SDL_GetError());
        std::exit(1);
    }
    screen = open_game_screen();
    if (screen == nullptr)
        return close_and_start_menu();
    if (SDL_SetColorKey(screen, SDL_SRCCOLORKEY, kTransparentColour) != 0) {
        std::fprintf(stderr, "Err color key: %s\n", SDL_GetError());
        return 1;
    }
    if (SDL_JoystickOpen(0) == nullptr)
        std::fprintf(stderr, "Err joystick: %s\n", SDL_GetError());
    // On a desktop without a pad the keyboard stands in for it; F (full screen) and R (next track
    // in the name entry) stay the game's own keys.
    pad_standin_start({SDLK_f, SDLK_r});

    SDL_SetClipRect(screen, &clip_rect);
    SDL_ShowCursor(SDL_DISABLE);
    load_scores();

    show_bmp(screen, "bmp/brand.bmp", 1);
    sound_play(kBrandSlot, 0);
    wait_button();

    sound_play(kSecondPictureSlot, 0);
    show_bmp(screen, "bmp/vup.bmp", 1);
    load_play_state();
    frog_scatter_all();

    wait_button();
    sound_play(kMusicSlot, -1);
    show_help();

    run_frame_loop();
    return run_end_sequence();
}
