// Everything one run of the game keeps between steps: the state, the game variables shared by
// every state, the shot pools, the play-once flags and latches, the animation records, the
// explosion pool and the starfield.
#pragma once

#include <array>
#include <cstdint>

#include "anim_record.h"
#include "explosions.h"
#include "formation.h"
#include "starfield.h"

// The six values of `gamestate`.
enum GameState : int32_t {
    kStateTitle = 0,
    kStatePlay = 1,
    kStateCleared = 2,
    kStateIntro = 3,
    kStateGameOver = 4,
    kStateInitials = 5,  // nothing enters it
};

// Screen and play geometry, in pixels.
constexpr int32_t kScreenWidth = 320;
constexpr int32_t kScreenHeight = 240;
constexpr int32_t kColumnPitch = 32;  // formation columns on screen
constexpr int32_t kRowPitch = 24;     // formation rows on screen
constexpr int32_t kEnemySize = 32;
constexpr int32_t kShipSize = 32;
constexpr int32_t kShotSize = 16;
constexpr float kShipStartX = 144.0f;
constexpr float kShipRightmostX = 288.0f;  // the 32-pixel ship's last position
constexpr int32_t kShipY = 192;
constexpr int32_t kFormationStartX = 0;
constexpr int32_t kFormationStartY = 9;

// A new game.
constexpr int32_t kNewGameLives = 3;
constexpr int32_t kNewGameColumns = 6;
constexpr int32_t kNewGameRows = 3;
constexpr int32_t kNewGameMoveSpeed = 50;
constexpr int32_t kNewGameMaxPlayerShots = 3;
constexpr int32_t kNewGameCooldownBase = 10;
constexpr int32_t kFireGapBase = 20;  // shots are at least 20 - cooldown_base frames apart
constexpr int32_t kEnemyFireChance = 20;
constexpr int32_t kMaxEnemyShots = 40;

// Timers, in steps (one step per screen flip).
constexpr int32_t kRespawnSteps = 200;
constexpr int32_t kClearSteps = 250;
constexpr int32_t kIntroSteps = 250;
constexpr int32_t kGameOverDelaySteps = 60;
constexpr int32_t kGameOverSteps = 650;

constexpr int kPlayerShotSlots = 6;  // play uses the first max_player_shots of them
constexpr int kEnemyShotSlots = 40;

struct PlayerShot {
    int32_t x = 0;  // top-left corner of the 16 x 16 shot
    int32_t y = 0;
    int32_t active = 0;
};

struct EnemyShot {
    float x = 0.0f;  // top-left corner of the 16 x 16 shot
    float y = 0.0f;
    float vy = 0.0f;  // downward speed, pixels per step
    int32_t active = 0;
};

struct Game {
    int32_t gamestate = kStateTitle;

    // Game variables.
    int32_t world = 0;
    int32_t score = 0;
    int32_t lives = 0;
    int32_t extra_lives = 0;
    float ship_x = 0.0f;        // the ship's left edge
    float ship_speed = 0.0f;    // pixels per step
    int32_t ship_sprite_x = 0;  // the ship's integer position, set from ship_x once per step
    int32_t ship_sprite_y = 0;
    int32_t formation_cols = 0;
    int32_t formation_rows = 0;
    FormationMatrix formation{};
    int32_t formation_x = 0;
    int32_t formation_y = 0;
    int32_t formation_dir = 1;  // +1 right, -1 left
    int32_t enemies_left = 0;
    int32_t move_counter = 0;  // steps since the formation's last move
    int32_t move_speed = 0;    // the formation moves every 100 - move_speed steps
    int32_t max_player_shots = 0;
    int32_t cooldown_base = 0;
    int32_t fire_cooldown = 0;  // steps since the player's last shot
    int32_t enemy_fire_chance = 0;
    int32_t max_enemy_shots = 0;
    std::array<PlayerShot, kPlayerShotSlots> player_shots{};
    std::array<EnemyShot, kEnemyShotSlots> enemy_shots{};
    int32_t ship_dead = 0;
    int32_t respawn_timer = 0;
    int32_t cleared = 0;
    int32_t clear_timer = 0;
    int32_t intro_timer = 0;
    int32_t gameover_timer = 0;

    // Play-once flags: a state that finds one set starts its sound and clears it.
    int32_t play_sound = 1;
    int32_t play_menu = 1;
    int32_t play_ingame = 1;
    int32_t play_okay = 1;
    int32_t play_ohno = 1;
    int32_t play_clear = 1;

    // Latches.
    int32_t old_key = 0;    // title menu: set by a menu action until its buttons are released
    int32_t old_start = 0;  // START was up in an earlier step
    int32_t draw = 0;       // blink counter of the PAUSE label and the game-over caption

    // Animation records.
    AnimRecord Ship;  // the ship, and the game-over animation
    AnimRecord Monster;
    AnimRecord Player_Shoot;
    AnimRecord Monster_Shoot;
    AnimRecord Artifice;  // its last_tick times the fireworks

    ExplosionPool explosion{};
    Starfield stars;
};

// Start-up's last step: the title state, every play-once flag set, the stars scattered and the
// explosion pool emptied.
void start_run(Game& game);

// The new-game values that the title state sets before its menu runs.
void set_new_game(Game& game);

// The timers that the title state sets once PLAY is chosen.
void set_new_game_timers(Game& game);

// Makes every player and enemy shot inactive.
void clear_shots(Game& game);

// Active shots among the first max_player_shots player shots, and among the enemy shots.
int32_t active_player_shots(const Game& game);
int32_t active_enemy_shots(const Game& game);
