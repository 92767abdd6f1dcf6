/*
 * Moves the explosions and stars in the same pass that draws them, so the number of calls sets the
 * number of steps: a second call in one frame advances the stars twice.
 */
#include "draw_effects.h"

#include "assets.h"
#include "draw.h"
#include "game_clock.h"

void MoveDrawExplosion(ExplosionPool& pool) {
    for (Explosion& e : pool) {
        if (e.active != 1)
            continue;
        // The step comes first; an explosion it reports as over is not drawn again.
        if (!explosion_step(e, GetTicks()))
            continue;
        const ExplosionCells* cells = explosion_cells(e.kind);
        // Frames count from 1, so frame 1 takes the cell at x = 0.
        DrawSprite(assets.Explo, e.x, e.y, cells->cell, cells->cell, (e.frame - 1) * cells->cell,
                   cells->row_y);
    }
}

void starfield(Starfield& field) {
    const Uint32 white = SDL_MapRGB(screen->format, 255, 255, 255);
    // FIX(zorikblast-pixel-clip): the screen is written directly, so it is locked where SDL asks.
    const bool lock = SDL_MUSTLOCK(screen);
    // When the lock fails the stars are neither drawn nor moved in this call.
    if (lock && SDL_LockSurface(screen) != 0)
        return;
    for (int m = 0; m < kStarColumns; ++m) {
        // The index is also the screen column, one star to each; a row outside the screen is left
        // out by putpixel.
        putpixel(screen, m, field.stars[m], white);
        starfield_step(field, m);
    }
    if (lock)
        SDL_UnlockSurface(screen);
}
