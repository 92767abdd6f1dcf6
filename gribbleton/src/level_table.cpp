/*
 * Runs play one step per call: level_step draws a frame, moves on to the next level or ends the
 * won game, as survivor and level_number decide. The table supplies the frog count and log lines
 * that an advance applies. Stepping and drawing share clip_rect, so its fields must be set in
 * order.
 */
#include "level_table.h"

#include <cstdio>

#include "dead_overlay.h"
#include "draw_sprites.h"
#include "framework/frame_pacer.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "hud.h"
#include "level_map.h"
#include "panel.h"
#include "topten.h"
#include "view.h"

namespace {

// Row level - 1 holds a level: level 8 reads row 7, with 6 frogs and two lines.
const LevelEntry kLevels[kLastLevel] = {
    {2, 0, {nullptr, nullptr}},         {3, 1, {"threes company", nullptr}},
    {4, 1, {"fours a crowd", nullptr}}, {5, 1, {"take the fifth", nullptr}},
    {7, 1, {"lucky seven", nullptr}},   {8, 1, {"octowussy", nullptr}},
    {10, 1, {"top ten", nullptr}},      {6, 2, {"no friendly fire", "six six sixpack"}},
};

constexpr int16_t kLevelAdvanceSlot = 15;

void add_log_line(const char* text) {
    char line[256];
    std::snprintf(line, sizeof line, "%s", text);
    message_log_add(line);
}

void draw_frame() {
    // Only the height changes here; level_step has already reset x, y and w, which the previous
    // frame left on the panel.
    clip_rect.h = kPlayAreaHeight;
    SDL_SetClipRect(screen, &clip_rect);
    level_draw(screen);
    sprites_draw(screen);
    objects_draw(screen);
    dead_overlay_draw(screen);
    hud_draw(screen);
    clip_rect = SDL_Rect{0, kPanelTop, kScreenWidth, kPanelHeight};
    SDL_SetClipRect(screen, &clip_rect);
    if (panel_visible)
        panel_draw(screen);
}

void advance_level() {
    frame_delay = kLevelFrameDelay;
    sound_play(kLevelAdvanceSlot, 0);
    message_log_clear();
    // Raised before the lookup, so leaving level 7 reads the entry of level 8; the caller's test
    // against kLastLevel keeps that entry from being nullptr at the top end.
    ++level_number;
    const LevelEntry* entry = level_entry(level_number);
    frog_count = entry->frog_count;
    for (int i = 0; i < entry->line_count; ++i)
        add_log_line(entry->lines[i]);
    add_log_line("advancing to next level");
    level_load_background("level", level_number);
    enemies_scatter();
}

}  // namespace

const LevelEntry* level_entry(int level) {
    if (level < 1 || level > kLastLevel)
        return nullptr;
    return &kLevels[level - 1];
}

int level_step() {
    clip_rect.x = 0;
    clip_rect.y = 0;
    clip_rect.w = kScreenWidth;
    if (survivor != player_frog) {
        draw_frame();
        return 1;
    }
    if (level_number < kLastLevel) {
        advance_level();
        return 1;
    }
    // Becomes 9, a number for which level_entry returns nullptr.
    level_number = kLastLevel + 1;
    clip_rect = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
    SDL_SetClipRect(screen, &clip_rect);
    // KEPT(gribbleton-play-clock-from-start-up): the play clock and a won game's time are SDL's
    // clock since start-up, so they include the time spent on the pictures before play.
    set_score_entry(frame_ticks, static_cast<uint16_t>(frog_table[0].frogs_used));
    return 0;
}
