/*
 * Sets the shared Game record to its starting values in three stages: start_run for the program
 * run, set_new_game for the play variables and set_new_game_timers for the countdowns. It also
 * clears and counts the shots in their fixed pools.
 */
#include "game.h"

void start_run(Game& game) {
    game.gamestate = kStateTitle;
    game.play_sound = 1;
    game.play_menu = 1;
    game.play_ingame = 1;
    game.play_okay = 1;
    game.play_ohno = 1;
    game.play_clear = 1;
    // The ship's animation record carries its start position, which nothing reads.
    game.Ship.x = static_cast<int32_t>(kShipStartX);
    game.Ship.y = kShipY;
    init_starfield(game.stars);
    InitExplosion(game.explosion);
}

void set_new_game(Game& game) {
    game.world = 1;
    game.score = 0;
    game.lives = kNewGameLives;
    game.extra_lives = 0;
    game.ship_x = kShipStartX;
    game.ship_speed = 0.0f;
    // Only y is set here; play_update derives ship_sprite_x from ship_x at the end of its step.
    game.ship_sprite_y = kShipY;
    game.formation_cols = kNewGameColumns;
    game.formation_rows = kNewGameRows;
    // Cells outside the 6 x 3 block keep their old values, which the scans skip as long as
    // formation_cols and formation_rows match the block.
    fill_formation(game.formation, kNewGameColumns, kNewGameRows);
    game.formation_x = kFormationStartX;
    game.formation_y = kFormationStartY;
    game.formation_dir = 1;
    game.enemies_left = kNewGameColumns * kNewGameRows;
    game.move_counter = 0;
    game.move_speed = kNewGameMoveSpeed;
    game.max_player_shots = kNewGameMaxPlayerShots;
    game.cooldown_base = kNewGameCooldownBase;
    game.fire_cooldown = kFireGapBase;
    game.enemy_fire_chance = kEnemyFireChance;
    game.max_enemy_shots = kMaxEnemyShots;
    // FIX(zorikblast-ghost-shots): the whole pool, not only the first max_player_shots slots.
    clear_shots(game);
}

void set_new_game_timers(Game& game) {
    game.ship_dead = 0;
    // This must start above 120, because enemy_fire does nothing at or below that value, even
    // while the ship lives.
    game.respawn_timer = kRespawnSteps;
    game.cleared = 0;
    game.clear_timer = kClearSteps;
    game.intro_timer = kIntroSteps;
    // play_finish counts this down once lives reach 0 and tests for exactly 0, so it has to start
    // positive.
    game.gameover_timer = kGameOverDelaySteps;
}

void clear_shots(Game& game) {
    for (PlayerShot& shot : game.player_shots)
        shot.active = 0;
    for (EnemyShot& shot : game.enemy_shots)
        shot.active = 0;
}

int32_t active_player_shots(const Game& game) {
    int32_t n = 0;
    // The second bound keeps the index inside the six slots if max_player_shots is ever larger.
    for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i)
        n += game.player_shots[i].active != 0 ? 1 : 0;
    return n;
}

int32_t active_enemy_shots(const Game& game) {
    int32_t n = 0;
    for (const EnemyShot& shot : game.enemy_shots)
        n += shot.active != 0 ? 1 : 0;
    return n;
}
