#include "panel.h"

#include "framework/pictures.h"
#include "frog_actions.h"
#include "frogs.h"
#include "game_globals.h"
#include "picture_files.h"
#include "shots.h"
#include "sprite_types.h"

namespace {

constexpr const char* kPanelPath = "bmp/control.bmp";
constexpr const char* kHandsPath = "bmp/hands.bmp";

const SDL_Rect kFireHand[2] = {{0, 0, 42, 48}, {0, 0, 42, 46}};
const SDL_Rect kFireHandPlace[2] = {{67, 192, 0, 0}, {93, 194, 0, 0}};
const SDL_Rect kMoveHandJump = {147, 0, 41, 55};
const SDL_Rect kMoveHandWalk = {43, 0, 41, 55};

constexpr uint32_t kAmmoBarColour = 139;
constexpr uint32_t kEnergyBarColour = 228;

// The radar: 51 columns from screen x kRadarLeft; rows kRadarTop to kRadarBottom pass its test,
// though the panel's clip rectangle shows them only down to row 239.
constexpr int kRadarLeft = 134;
constexpr int kRadarLastColumn = 50;
constexpr int kRadarTop = 210;
constexpr int kRadarBottom = 262;

// The radar dot of a frog by its state: one for each hit state, a plain dot for the others.
SDL_Rect frog_dot(int16_t state) {
    switch (state) {
    case kStateKnocked: return SDL_Rect{104, 18, 2, 2};
    case kStateHitBySpit: return SDL_Rect{104, 20, 2, 2};
    case kStateHitByLightning:
    case kStateSpare: return SDL_Rect{104, 23, 2, 2};
    default: return SDL_Rect{104, 15, 2, 2};
    }
}

// A panel blit; video memory lost (-2) draws the panel pictures again from their files.
void panel_blit(const SDL_Rect& part, SDL_Surface* source, SDL_Surface* target, int x, int y) {
    SDL_Rect from = part;
    SDL_Rect to{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    if (SDL_BlitSurface(source, &from, target, &to) == -2)
        panel_reload();
}

void fill_bar(SDL_Surface* target, int x, int y, int width, uint32_t colour) {
    SDL_Rect bar{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(width), 4};
    SDL_FillRect(target, &bar, colour);
}

// The weapon, fire and move hands. The panel is the only place that brings the weapon back into
// 0..2 and resets a fire flag or move mode it has no hand for.
void draw_hands(SDL_Surface* target) {
    if (weapon > kWeaponLightning)
        weapon = kWeaponSpit;
    if (weapon < kWeaponSpit)
        weapon = kWeaponLightning;
    panel_blit(SDL_Rect{85, static_cast<Sint16>(15 * weapon), 18, 14}, hands_picture, target, 28,
               204);

    if (fire_flag == 0 || fire_flag == 1) {
        panel_blit(kFireHand[fire_flag], hands_picture, target, kFireHandPlace[fire_flag].x,
                   kFireHandPlace[fire_flag].y);
    } else {
        fire_flag = 0;
    }

    if (move_mode == kMoveModeJump) {
        panel_blit(kMoveHandJump, hands_picture, target, 185, 192);
    } else if (move_mode == kMoveModeWalk) {
        panel_blit(kMoveHandWalk, hands_picture, target, 211, 185);
    } else {
        move_mode = kMoveModeWalk;
    }
}

// A dot for every frog in play (dead enemies excepted) and every live weapon shot near the player.
void draw_radar(const Frog& player, SDL_Surface* target) {
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        const Frog& frog = frog_table[i];
        const int column = radar_column(frog.x, player.x);
        const int row = radar_row(frog.y, player.y);
        if (row < kRadarTop || row > kRadarBottom || column < 0 || column > kRadarLastColumn)
            continue;
        if (frog.state == kStateDead && frog.team != player.team)
            continue;  // dead enemies get no dot
        panel_blit(frog_dot(frog.state), hands_picture, target, kRadarLeft + column, row);
    }
    for (int k = 0; shots != nullptr && k < kShotPoolSlots; ++k) {
        const Shot& shot = shots[k];
        if (shot.type != kBubbleLive && shot.type != kSpitLive && shot.type != kLightning)
            continue;
        const int row = radar_row(shot.y, player.y);
        // KEPT(gribbleton-radar-shots-any-column): a shot's column is not tested, so a shot far
        // to the side is drawn past the radar's edge.
        if (row < kRadarTop || row > kRadarBottom)
            continue;
        const SDL_Rect dot =
            shot.type == kLightning ? SDL_Rect{99, 40, 1, 1} : SDL_Rect{101, 8, 1, 1};
        panel_blit(dot, hands_picture, target, kRadarLeft + radar_column(shot.x, player.x), row);
    }
}
}  // namespace

SDL_Surface* panel_picture = nullptr;
SDL_Surface* hands_picture = nullptr;
int16_t panel_on = 0;

void panel_load() {
    weapon = 0;
    fire_flag = 0;
    move_mode = kMoveModeWalk;
    panel_on = 1;
    panel_free();
    panel_picture = load_keyed_picture_or_exit(kPanelPath);
    use_run_lengths(panel_picture);  // drawn whole in every frame
    hands_picture = load_keyed_picture_or_exit(kHandsPath);
}

void panel_reload() {
    show_bmp(panel_picture, kPanelPath, 0);
    show_bmp(hands_picture, kHandsPath, 0);
}

void panel_free() {
    if (panel_picture != nullptr)
        SDL_FreeSurface(panel_picture);
    if (hands_picture != nullptr)
        SDL_FreeSurface(hands_picture);
    panel_picture = nullptr;
    hands_picture = nullptr;
}

int radar_column(int x, int player_x) {
    // 51 columns with the player in column 25; the map's wrap is taken as 50 columns.
    const int pr = player_x / 51;
    const int c = x / 51;
    if (pr > 25)
        return c > pr - 25 ? c - pr + 25 : c - pr + 75;
    if (pr == 25)
        return c;
    return c > pr + 25 ? c - pr - 25 : c - pr + 25;
}

int radar_row(int y, int player_y) {
    return 213 + (y - player_y) / 36;
}

int ammo_bar_width(int16_t ammo) {
    return ammo / 200;
}
int energy_bar_width(int16_t energy) {
    return energy / 400;
}

void panel_draw(SDL_Surface* target) {
    if (!panel_on)
        return;
    SDL_Rect panel_place{0, kPanelTop, 0, 0};
    if (SDL_BlitSurface(panel_picture, nullptr, target, &panel_place) == -2)
        panel_reload();
    draw_hands(target);
    const Frog& player = frog_table[player_frog];
    if (player.ammo > 0)
        fill_bar(target, 271, 204, ammo_bar_width(player.ammo), kAmmoBarColour);
    if (player.energy > 0)
        fill_bar(target, 275, 224, energy_bar_width(player.energy), kEnergyBarColour);
    draw_radar(player, target);
}
