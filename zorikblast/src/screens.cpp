/*
 * Steps the screens between stretches of play: cleared leads to the intro, the intro builds the
 * world and enters play, and game over returns to the title. Each function runs once per pass and
 * leaves its state by writing gamestate. The flags play_clear and play_sound let a jingle start
 * once and are raised again on the way out.
 */
#include "screens.h"

#include <cstdlib>

#include "world_table.h"

namespace {
constexpr uint32_t kFireworkMilliseconds = 600;  // a new firework once this has passed
constexpr int kFireworkWidth = 256;              // fireworks start within 256 x 176
constexpr int kFireworkHeight = 176;
}  // namespace

void cleared_update(Game& game, uint32_t now, AudioCues& audio) {
    game.clear_timer -= 1;
    // The unsigned difference stays right when the tick count wraps: last_tick -100 and now 100
    // give 200. Exactly 600 does not fire yet, 601 does.
    if (now - static_cast<uint32_t>(game.Artifice.last_tick) > kFireworkMilliseconds) {
        game.Artifice.last_tick = static_cast<int32_t>(now);
        const int32_t x = std::rand() % kFireworkWidth;
        const int32_t y = std::rand() % kFireworkHeight;
        CreateExplosion(game.explosion, x, y, 0, 0, kExplosionFirework, 0, 0, 0);
        audio.play(Sample::artifice);
    }
    if (game.play_clear != 0) {
        audio.play_music(Music::clear, kMusicOnce);
        game.play_clear = 0;
    }
    if (game.clear_timer == 0) {
        game.world += 1;
        game.clear_timer = kClearSteps;
        game.play_clear = 1;
        game.play_sound = 1;
        game.gamestate = kStateIntro;
    }
}

void intro_update(Game& game, AudioCues& audio) {
    game.intro_timer -= 1;
    if (game.play_sound != 0) {
        audio.play_music(Music::begin, kMusicOnce);
        game.play_sound = 0;
    }
    // KEPT(zorikblast-fireworks-vanish): fireworks still burning when the intro begins are gone
    // in its first step.
    remove_explosions(game.explosion);
    if (game.intro_timer == 0)
        set_up_world(game);
}

void set_up_world(Game& game) {
    const WorldSetup setup = world_setup(game.world);
    game.formation_cols = setup.columns;
    game.formation_rows = setup.rows;
    // Otherwise the shot limit and the cooldown carry over from the world before.
    if (setup.sets_shots) {
        game.max_player_shots = setup.max_player_shots;
        game.cooldown_base = setup.cooldown_base;
    }
    fill_formation(game.formation, setup.columns, setup.rows);
    game.move_counter = 0;
    game.move_speed = world_start_move_speed(game.world);
    game.formation_x = kFormationStartX;
    game.formation_y = kFormationStartY;
    game.formation_dir = 1;
    // Must match the live cells in the formation: player_shot_hits takes one off per kill and sets
    // cleared at 0.
    game.enemies_left = setup.columns * setup.rows;
    // KEPT(zorikblast-speed-carries): only the ship's position is reset; the speed it had when
    // the last enemy fell carries into the new world.
    game.ship_x = kShipStartX;
    game.cleared = 0;
    game.clear_timer = kClearSteps;
    game.intro_timer = kIntroSteps;
    game.gameover_timer = kGameOverDelaySteps;
    // The intro lowered this flag; raised here, it waits through play for the game-over jingle.
    game.play_sound = 1;
    game.play_ingame = 1;
    game.gamestate = kStatePlay;
}

void gameover_update(Game& game, AudioCues& audio) {
    if (game.play_sound != 0) {
        audio.play_music(Music::gameover, kMusicOnce);
        game.play_sound = 0;
    }
    game.gameover_timer -= 1;
    if (game.gameover_timer == 0) {
        game.gameover_timer = kGameOverDelaySteps;
        game.play_sound = 1;
        // Makes title_state_frame start the menu music.
        game.play_menu = 1;
        game.gamestate = kStateTitle;
    }
}
