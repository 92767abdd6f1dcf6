/*
 * Defines the game-wide state and its reset; the start values stand twice, in the initialisers and
 * in game_globals_reset, and must agree.
 */
#include "game_globals.h"

SDL_Surface* screen = nullptr;
int32_t frame_delay = kFirstLevelFrameDelay;
int16_t level_number = 1;
int16_t frog_count = 2;
int16_t panel_visible = 1;
int16_t survivor = -1;
int16_t player_frog = 0;
int16_t paused = 0;
int16_t fire_latch = 0;
int16_t weapon = 0;
int16_t move_mode = kMoveModeWalk;
int16_t fire_flag = 0;
SDL_Rect clip_rect = {0, 0, kScreenWidth, kScreenHeight};
int16_t music_index = 3;

void game_globals_reset() {
    frame_delay = kFirstLevelFrameDelay;
    level_number = 1;
    frog_count = 2;
    panel_visible = 1;
    survivor = -1;
    player_frog = 0;
    paused = 0;
    fire_latch = 0;
    weapon = 0;
    move_mode = kMoveModeWalk;
    fire_flag = 0;
    // Changes only the stored rectangle; the screen keeps its own clip until SDL_SetClipRect is
    // called.
    clip_rect = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
    music_index = 3;
}
