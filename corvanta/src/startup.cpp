/*
 * Takes the program from start-up to its closing sequence. Sound, SDL, screen and joystick come up
 * first, then the data files load, and the sheets follow once the title picture is up. The screens
 * and plays after that work on these shared globals, so loading has to stay ahead of them.
 */
#include "startup.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "font.h"
#include "frame_loop.h"
#include "framework/pictures.h"
#include "game_over.h"
#include "game_state.h"
#include "picture_variants.h"
#include "platform/display.h"
#include "platform/pad_standin.h"
#include "quit.h"
#include "screens.h"
#include "signals.h"
#include "sound_bank.h"
#include "topten.h"
#include "waits.h"
#include "world_files.h"

namespace {

// A result of 1 means L + R or a closed window, not an ordinary button.
void wait_or_quit() {
    if (wait_button() == 1)
        quit_to_menu();
}

}  // namespace

SDL_Surface* open_game_screen() {
    return display_set_video_mode(kScreenWidth, kScreenHeight, 24, 0);
}

void load_game_data() {
    font_load();
    load_scores();
    load_currents();
    load_sprites();
    load_fish();
    load_predators();
    load_islands();
}

void load_sheets() {
    // FIX(corvanta-missing-sheets): guards against a missing sprite sheet or backdrop being used;
    // they end the game as a missing full-screen picture does.
    fish_sheet = load_bmp_or_exit("bmp/fish.bmp");
    backdrop = load_bmp_or_exit("bmp/agua2.bmp");
    set_game_colour_key(fish_sheet);
    fish_sheet_mirror = make_mirror_image(fish_sheet);
}

int game_main() {
    print_banner();
    install_signal_handlers();
    sound_open();
    // The seed has one-second resolution, so two starts within the same second draw the same
    // numbers.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
        std::fprintf(stderr, "Init err: %s.\n", SDL_GetError());
        std::exit(1);
    }
    screen = open_game_screen();
    if (screen == nullptr)
        quit_to_menu();
    joystick = SDL_JoystickOpen(0);
    if (joystick == nullptr)
        std::fprintf(stderr, "Err joystick: %s\n", SDL_GetError());
    // On a desktop without a pad the keyboard stands in for it.
    pad_standin_start();
    set_full_clip(screen);
    SDL_ShowCursor(SDL_DISABLE);

    load_game_data();
    saves = 0;
    kills = 0;
    score = 0;

    show_picture(screen, "bmp/brand.bmp");
    sound_start(kSlotJingle, 0);
    wait_or_quit();

    show_picture(screen, "bmp/corvanta.bmp");
    load_sheets();
    // One further repetition, so the alert sounds twice unless it is restarted first.
    sound_start(kSlotAlert, 1);
    wait_or_quit();

    sound_start(kSlotAlert, 0);
    sound_loop(kSlotAttract);
    show_help();

    show_save_the_fish();
    // Each slot has its own channel, so without this halt the attract tune would go on under the
    // music.
    sound_halt(kSlotAttract);
    sound_loop(kSlotMusic);

    // A play always comes before the first game_over(); a nonzero result starts another.
    do {
        run_play();
    } while (game_over());
    closing_sequence();
}
