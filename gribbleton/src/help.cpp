/*
 * Shows three pages in turn, each held by wait_button, then paints the sky colour.
 */
#include "help.h"

#include "framework/pictures.h"
#include "game_globals.h"
#include "input.h"
#include "topten.h"

void show_help() {
    select_palette(screen, 0);
    clip_rect = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
    SDL_SetClipRect(screen, &clip_rect);
    show_scores(screen);
    wait_button();
    show_bmp(screen, "bmp/buttons.bmp", 1);
    wait_button();
    // Its palette is the one play is tinted from.
    show_bmp(screen, "bmp/play.bmp", 1);
    wait_button();
    paint_screen(screen, kSkyColour);
    // A wait ended by the window's close button leaves the pause set, so it is cleared here.
    paused = 0;
}
