/*
 * Works on the shared objects array: move_enemies bounces and advances the enemy blocks, and
 * check_player_hit then tests the player against those new positions, reporting a loss only
 * through game_over.
 */
#include "enemies.h"

#include "assets.h"
#include "collide.h"
#include "play.h"

void move_enemies() {
    for (int k = kEnemy1; k <= kEnemy4; ++k) {
        GameObject& e = objects[k];
        // KEPT(quindo-enemies-not-pushed-back): an enemy turns when it reaches or passes a side
        // but is not put back inside the field.
        if (e.x >= kFieldHigh - e.w)
            e.dir_x = false;
        if (e.x <= kFieldLow)
            e.dir_x = true;
        if (e.y >= kFieldHigh - e.h)
            e.dir_y = false;
        if (e.y <= kFieldLow)
            e.dir_y = true;
        // The sign is rebuilt from the direction flag on each call, so speed_up can raise the
        // speed without changing the heading; 40 over a 0.02 s frame moves 0.8 pixel.
        e.vel_x = e.dir_x ? e.speed_x : -e.speed_x;
        e.vel_y = e.dir_y ? e.speed_y : -e.speed_y;
        e.x += e.vel_x * frame_seconds;
        e.y += e.vel_y * frame_seconds;
    }
}

void check_player_hit() {
    const GameObject& p = objects[kPlayer];
    for (int k = kEnemy1; k <= kEnemy4; ++k) {
        const GameObject& e = objects[k];
        if (boxes_overlap(enemy_sprites[k - kEnemy1], e.x, e.y, player_sprite, p.x, p.y))
            game_over = 1;
    }
    if (p.x >= kFieldHigh - p.w || p.x <= kFieldLow || p.y >= kFieldHigh - p.h || p.y <= kFieldLow)
        game_over = 1;
}
