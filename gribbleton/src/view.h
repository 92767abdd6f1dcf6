// The play area's view of the level map: a 320 x 205 window that follows the player's frog across
// the horizontally wrapping map, with sky bands, tiles, decor objects and the foreground ("nine")
// objects.
#pragma once

#include <SDL.h>
#include <cstdint>

#include "game_globals.h"

// The view is the play area: kViewWidth x kViewHeight map pixels with the player's frog at
// (kPlayerViewX, kPlayerViewY).
// KEPT(gribbleton-view-top-shift): near the map's top the map's row 0 comes down to screen row
// kMapTopRow - |py|, so the frog stands at kMapTopRow, ten rows above its usual place; the nine
// objects take kMapTopRow - py, without the absolute value or a lower bound.
constexpr int kViewWidth = kScreenWidth;
constexpr int kViewHeight = kPlayAreaHeight;
constexpr int kPlayerViewX = 160;
constexpr int kPlayerViewY = 102;
constexpr int kMapTopRow = 92;

// One piece of the view: the map rectangle `view` drawn with its top-left corner at the target
// offset.
struct ViewPiece {
    int32_t target_x;
    int32_t target_y;
    SDL_Rect view;
};

// Where a frame draws the level: at most one sky band and one or two pieces, in drawing order.
struct ViewPlan {
    bool has_sky_band;
    SDL_Rect sky_band;
    int piece_count;
    ViewPiece pieces[2];
};

// The view of level_draw (tiles and decor) and of objects_draw (nine objects) for the player's
// frog at (px, py) on the current map.
ViewPlan plan_level_view(int16_t px, int16_t py);
ViewPlan plan_objects_view(int16_t px, int16_t py);

void level_draw(SDL_Surface* target);
void objects_draw(SDL_Surface* target);
void decor_draw(int32_t target_x, int32_t target_y, SDL_Rect view, SDL_Surface* target);
void animated_objects_draw(int32_t target_x, int32_t target_y, SDL_Rect view, SDL_Surface* target);
