#include "play.h"

#include "enemy_shots.h"
#include "formation_motion.h"
#include "player_shots.h"
#include "ship.h"

namespace {
constexpr int32_t kBlinkShowFrom = 25;  // shown while the counter is past it
constexpr int32_t kBlinkWrapAfter = 75;
}  // namespace

void play_begin(Game& game, AudioCues& audio) {
    // KEPT(zorikblast-music-restarts): the in-game music starts from its beginning at every world.
    if (game.play_ingame != 0) {
        audio.halt_music();
        audio.play_music(Music::ingame, kMusicForever);
        game.play_ingame = 0;
    }
}

bool start_pressed_anew(Game& game, const Pad& pad) {
    if (!pad.down(kPadStart)) {
        game.old_start = 1;
        return false;
    }
    if (game.old_start == 1) {
        game.old_start = 0;
        return true;
    }
    return false;
}

void play_update(Game& game, const Pad& pad, AudioCues& audio) {
    if (game.ship_dead == 0)
        ship_control(game, pad, audio);
    player_shots_move(game);
    const MatrixBox box = matrix_box(game.formation, game.formation_cols, game.formation_rows);
    formation_move(game, box);
    enemy_fire(game, box, audio);
    formation_invasion(game, box);
    enemy_shots_step(game);
    player_shot_hits(game, box, audio);
    game.ship_sprite_x = static_cast<int32_t>(game.ship_x);
}

void play_finish(Game& game, const Pad& pad, AudioCues& audio) {
    game.move_counter += 1;
    game.fire_cooldown += 1;

    if (game.ship_dead == 1 && game.lives >= 0) {
        game.respawn_timer -= 1;
        // KEPT(zorikblast-ohno-not-rearmed): only the ship's return sets play_ohno again, so
        // after the last ship is lost the first loss of the next game is silent.
        if (game.play_ohno != 0) {
            audio.play(Sample::ohno);
            game.play_ohno = 0;
        }
        if (game.respawn_timer == 0 && game.lives != 0) {
            if (game.play_okay != 0) {
                audio.play(Sample::okay);
                game.play_okay = 0;
            }
            game.ship_dead = 0;
            game.ship_x = kShipStartX;
            game.ship_speed = 0.0f;
            game.ship_sprite_y = kShipY;
            game.respawn_timer = kRespawnSteps;
            game.play_ohno = 1;
            game.play_okay = 1;
        }
    }

    if (game.lives <= 0) {
        audio.halt_music();
        game.gameover_timer -= 1;
        if (game.gameover_timer == 0) {
            game.gameover_timer = kGameOverSteps;
            game.gamestate = kStateGameOver;
            game.play_sound = 1;
            return;
        }
    }

    if (game.cleared == 1) {
        audio.halt_music();
        for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i)
            game.player_shots[i].active = 0;
        for (EnemyShot& shot : game.enemy_shots)
            shot.active = 0;
        game.gamestate = kStateCleared;
    } else if (pad.down(kPadSelect)) {
        // KEPT(zorikblast-select-during-delay): SELECT returns to the title also in the steps
        // between the loss of the last ship and game over.
        audio.play(Sample::select);
        audio.halt_music();
        game.play_menu = 1;
        game.gamestate = kStateTitle;
    }
}

bool blink_step(int32_t& draw) {
    // KEPT(zorikblast-shared-blink): the PAUSE label and the game-over caption share one
    // counter, so each starts its blink where the other left it.
    const int32_t t = draw;
    draw = t + 1;
    const bool shown = t > kBlinkShowFrom;
    const int32_t u = draw;
    draw = u + 1;
    if (u > kBlinkWrapAfter)
        draw = 0;
    return shown;
}
