/*
 * Builds the play screen in layers, where a later draw covers an earlier one. The backdrop clears
 * the screen and lays down stars, ground and status line; the play scene adds the moving objects
 * but does not clear, so the old picture must be wiped before it. Drawing also steps the stars,
 * the explosions and the animation records held in Game, so an extra call in a frame changes more
 * than the picture.
 */
#include "draw_scene.h"

#include <cstdio>

#include "assets.h"
#include "draw.h"
#include "draw_effects.h"
#include "fonts.h"

namespace {

// Cells of the sprite sheet.
constexpr int kGroundY = 144;  // screen row of the ground strip
// 144 + 96 = 240, so the strip ends at the bottom edge of the screen.
constexpr int kGroundHeight = 96;
constexpr int kLifeIconX = 16;
constexpr int kLifeIconY = 272;
constexpr int kLifeIconSize = 16;
constexpr int kLifeRow = 224;
constexpr int kShipSheetY = 128;
constexpr int kShipFrames = 2;
constexpr int kShipDelay = 150;
constexpr int kEnemyFrames = 14;
// Milliseconds for each frame; 14 frames make a cycle of about 1.75 s.
constexpr int kEnemyDelay = 125;
constexpr int kShotSheetY = 112;
constexpr int kPlayerShotSheetX = 64;
constexpr int kEnemyShotSheetX = 32;
constexpr int kShotFrames = 2;
constexpr int kShotDelay = 70;
constexpr SDL_Rect kPauseCell{128, 96, 96, 64};
// Centres the label: 112 + 96 / 2 = 160 and 88 + 64 / 2 = 120, the middle of 320 x 240.
constexpr int kPauseX = 112;
constexpr int kPauseY = 88;
constexpr SDL_Rect kWorldCell{304, 96, 96, 32};
constexpr int kWorldLabelX = 80;
constexpr int kWorldLabelY = 96;
constexpr int kWorldNumberX = 192;
constexpr int kStatusStyle = 2;
constexpr int kStatusLineBytes = 64;

// The sheet row of each formation row: rows 0 and 4, 1 and 3, 2 and 5 share a picture.
constexpr int kEnemySheetY[kFormationMaxRows] = {160, 192, 224, 192, 160, 224};

}  // namespace

// The clear must come first, and the stars before the ground, so that the strip hides those behind
// it.
void draw_play_backdrop(Game& game, bool life_icons) {
    ClearScreen(screen_black());
    starfield(game.stars);
    draw_ground_strip();
    draw_status_line(game);
    if (life_icons)
        draw_life_icons(game);
}

void draw_ground_strip(int width) {
    DrawSprite(assets.Sprites, 0, kGroundY, width, kGroundHeight, 0, 0);
}

void draw_status_line(const Game& game) {
    // FIX(zorikblast-status-snprintf): guards against a long score overrunning the line's buffer.
    char line[kStatusLineBytes];
    // The widths are minimums: world 3 and score 1250 give "WORLD: 03     SCORE: 001250", while a
    // longer score simply widens the line.
    std::snprintf(line, sizeof line, "WORLD: %02d     SCORE: %06d", game.world, game.score);
    DrawText9_center_x(assets.font9, line, 0, kStatusStyle);
}

void draw_life_icons(const Game& game) {
    // Icons stand side by side from the left edge: 3 lives put them at x = 0, 16 and 32. With none
    // left nothing is drawn.
    for (int i = 0; i < game.lives; ++i) {
        DrawSprite(assets.Sprites, kLifeIconSize * i, kLifeRow, kLifeIconSize, kLifeIconSize,
                   kLifeIconX, kLifeIconY);
    }
}

// All enemies share one record, which is stepped after each is drawn. Its delay restarts at a
// change, so a full formation does not run the animation faster; when the change falls in
// mid-pass, the enemies drawn after it already show the next frame. The row count must not exceed
// kFormationMaxRows, the size of the sheet table.
void draw_formation(Game& game) {
    for (int32_t c = 0; c < game.formation_cols; ++c) {
        for (int32_t r = 0; r < game.formation_rows; ++r) {
            if (game.formation[formation_index(c, r)] != 1)
                continue;
            Draw_animated_sprite(game.Monster, assets.Sprites, kColumnPitch * c + game.formation_x,
                                 kRowPitch * r + game.formation_y, kEnemySize, kEnemySheetY[r],
                                 kEnemyFrames, kEnemyDelay);
        }
    }
}

void draw_play_objects(Game& game) {
    // The first limit is the number of shots the game allows now, the second the end of the array.
    for (int i = 0; i < game.max_player_shots && i < kPlayerShotSlots; ++i) {
        const PlayerShot& shot = game.player_shots[i];
        if (shot.active != 0) {
            Draw_animated(game.Player_Shoot, assets.Sprites, shot.x, shot.y, kShotSize, kShotSize,
                          kPlayerShotSheetX, kShotSheetY, kShotFrames, kShotDelay);
        }
    }
    for (const EnemyShot& shot : game.enemy_shots) {
        if (shot.active != 0) {
            // The casts drop any fraction, so a shot is drawn at a whole pixel: 12.7 becomes 12.
            Draw_animated(game.Monster_Shoot, assets.Sprites, static_cast<int>(shot.x),
                          static_cast<int>(shot.y), kShotSize, kShotSize, kEnemyShotSheetX,
                          kShotSheetY, kShotFrames, kShotDelay);
        }
    }
    draw_formation(game);
    // While the ship is dead its animation stands still too, because only drawing steps it.
    if (game.ship_dead == 0) {
        Draw_animated_sprite(game.Ship, assets.Sprites, game.ship_sprite_x, game.ship_sprite_y,
                             kShipSize, kShipSheetY, kShipFrames, kShipDelay);
    }
}

// Explosions come after the objects so that they cover them, and the life icons last so that
// nothing in play hides them.
void draw_play_scene(Game& game) {
    draw_ground_strip();
    draw_status_line(game);
    draw_play_objects(game);
    MoveDrawExplosion(game.explosion);
    draw_life_icons(game);
}

void draw_pause_label() {
    DrawSprite(assets.Sprites, kPauseX, kPauseY, kPauseCell.w, kPauseCell.h, kPauseCell.x,
               kPauseCell.y);
}

void draw_world_label(const Game& game) {
    DrawSprite(assets.Sprites, kWorldLabelX, kWorldLabelY, kWorldCell.w, kWorldCell.h, kWorldCell.x,
               kWorldCell.y);
    // The label ends at x = 80 + 96 = 176, which leaves 16 pixels before the number on the same
    // row.
    DrawInt24(assets.font24, game.world, kWorldNumberX, kWorldLabelY);
}
