/*
 * Keeps the backdrop moving and covers the screen with it in four blits. scroll_ocean first
 * advances the shared ocean_scroll, then the left and right halves read the same offset, so both
 * must be drawn before the next step or they would not meet. The offset is the screen point where
 * the backdrop's top left corner lands, and the four pieces surround it.
 */
#include "ocean_scroll.h"

#include "framework/keypad_direction.h"
#include "game_state.h"
#include "world.h"
#include "wrap16.h"

namespace {

void blit_piece(SDL_Surface* screen, SDL_Surface* backdrop, int sx, int sy, int w, int h, int dx,
                int dy) {
    SDL_Rect source = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w),
                       static_cast<Uint16>(h)};
    SDL_Rect destination = {static_cast<Sint16>(dx), static_cast<Sint16>(dy), 0, 0};
    SDL_BlitSurface(backdrop, &source, screen, &destination);
}

}  // namespace

void scroll_ocean_step() {
    const int16_t d = current_table[player().current].direction;
    const int16_t s = scroll_step;
    // The backdrop follows the player's current sideways and moves against it up and down.
    if (keypad_downward(d))
        ocean_scroll.y = wrap16_add(ocean_scroll.y, -s);
    if (keypad_rightward(d))
        ocean_scroll.x = wrap16_add(ocean_scroll.x, s);
    if (keypad_leftward(d))
        ocean_scroll.x = wrap16_add(ocean_scroll.x, -s);
    if (keypad_upward(d))
        ocean_scroll.y = wrap16_add(ocean_scroll.y, s);
    // The blits rely on offsets within these bounds, as the piece sizes are differences that would
    // otherwise turn negative. Passing an end jumps to the other one: 318 plus a step of 4 gives
    // 322, which becomes 0.
    if (ocean_scroll.x > kScreenWidth)
        ocean_scroll.x = 0;
    if (ocean_scroll.x < 0)
        ocean_scroll.x = kScreenWidth;
    if (ocean_scroll.y > kScreenHeight)
        ocean_scroll.y = 0;
    if (ocean_scroll.y < 0)
        ocean_scroll.y = kScreenHeight;
}

void blit_ocean_left(SDL_Surface* screen, SDL_Surface* backdrop) {
    const int ox = ocean_scroll.x;
    const int oy = ocean_scroll.y;
    blit_piece(screen, backdrop, kScreenWidth - ox, kScreenHeight - oy, ox, oy, 0, 0);
    blit_piece(screen, backdrop, kScreenWidth - ox, 0, ox, kScreenHeight - oy, 0, oy);
}

void blit_ocean_right(SDL_Surface* screen, SDL_Surface* backdrop) {
    const int ox = ocean_scroll.x;
    const int oy = ocean_scroll.y;
    blit_piece(screen, backdrop, 0, kScreenHeight - oy, kScreenWidth - ox, oy, ox, 0);
    blit_piece(screen, backdrop, 0, 0, kScreenWidth - ox, kScreenHeight - oy, ox, oy);
}

void scroll_ocean(SDL_Surface* screen, SDL_Surface* backdrop) {
    scroll_ocean_step();
    blit_ocean_left(screen, backdrop);
    blit_ocean_right(screen, backdrop);
}
