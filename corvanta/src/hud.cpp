/*
 * Draws the icons and counters over a view and, while the player's state is negative, the
 * game-over boxes, then applies the rule that ends the play. draw_hud calls hud_rule last, so the
 * counters and boxes of one call show the state from before the rule ran. Sound requests go into
 * the caller's SoundCues.
 */
#include "hud.h"

#include <SDL_gfxPrimitives.h>

#include <cstdio>

#include "font.h"
#include "game_state.h"
#include "sound_bank.h"
#include "world.h"
#include "wrap16.h"

namespace {

// The two 8 x 8 icons of the font picture: kills (left) and saves (right).
constexpr SDL_Rect kKillsIcon = {321, 32, 8, 8};
constexpr SDL_Rect kSavesIcon = {331, 32, 8, 8};
constexpr SDL_Rect kBadge = {0, 224, 25, 16};
constexpr int16_t kBadgeX = 293;
constexpr int16_t kBadgeY = 223;

void blit_icon(SDL_Surface* screen, const SDL_Rect& piece, int16_t x, int16_t y) {
    // SDL_BlitSurface takes non-const rectangles, so the constant piece is copied first; the size
    // in the destination is ignored.
    SDL_Rect source = piece;
    SDL_Rect destination = {x, y, 0, 0};
    SDL_BlitSurface(font_surface, &source, screen, &destination);
}

void draw_number(SDL_Surface* screen, int16_t x, const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    draw_text(screen, x, 1, text, -1, kFontHud);
}

}  // namespace

void hud_rule(SoundCues& sounds) {
    if (player().state < 0) {
        sounds.start(kSlotAlert, 0);
        sounds.halt(kSlotMusic);
    }
    if (kills > saves)
        player().state = kEaten;
}

// The division drops its remainder, so the first three kills cost nothing: a score of 50 shows as
// 50 with 3 kills, 49 with 4 and 48 with 9.
int16_t hud_score_shown() {
    return kills == 0 ? wrap16_add(score, -1) : wrap16_add(score, -(kills / 4));
}

void draw_framed_box(SDL_Surface* screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    boxColor(screen, x1, y1, x2, y2, kBoxBlack);
    // The blue box is inset by one pixel on each side, which leaves the black one visible as the
    // frame: for 73 to 235, blue fills 74 to 234.
    boxColor(screen, static_cast<Sint16>(x1 + 1), static_cast<Sint16>(y1 + 1),
             static_cast<Sint16>(x2 - 1), static_cast<Sint16>(y2 - 1), kBoxBlue);
}

void draw_message_box(SDL_Surface* screen) {
    draw_framed_box(screen, 73, 89, 235, 111);
}

void draw_corner_badge(SDL_Surface* screen) {
    SDL_Rect source = kBadge;
    SDL_Rect destination = {kBadgeX, kBadgeY, 0, 0};
    SDL_BlitSurface(fish_sheet, &source, screen, &destination);
}

void draw_hud(SDL_Surface* screen, SoundCues& sounds) {
    blit_icon(screen, kKillsIcon, 2, 2);
    blit_icon(screen, kSavesIcon, 288, 2);
    draw_number(screen, 12, "%d", kills);
    draw_number(screen, 296, "%d", saves);
    draw_number(screen, 127, "%08d", frame_counter);

    if (player().state < 0) {
        draw_message_box(screen);
        // The counts choose the text, not the state: 4 kills against 3 saves gives the first
        // message, 3 against 3 the second.
        draw_text(screen, 87, 95, kills > saves ? "KILL EXCEEDS SAVE" : "YOUR FISH IS DEAD", -1,
                  kFontMessage);
        draw_framed_box(screen, 189, 178, 291, 200);
        draw_text(screen, 200, 184, "A TO RESPAWN", -1, kFontHud);
        draw_framed_box(screen, 29, 178, 131, 200);
        char text[32];
        std::snprintf(text, sizeof text, "SCORE %d", hud_score_shown());
        draw_text(screen, 50, 184, text, -1, kFontHud);
        draw_corner_badge(screen);
    }
    hud_rule(sounds);
}
