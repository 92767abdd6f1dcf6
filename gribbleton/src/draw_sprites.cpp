/*
 * Each pass draws the frogs and then the shots, so shots lie over the frogs of their pass.
 * sprites_draw performs a pending reload, asks plan_sprite_passes for the windows and shifts, and
 * runs frog_draw_all once for each. A frog's state and a shot's type both index sprite_types,
 * which gives size, sound and palette. The same walk starts sounds and selects the palette.
 */
#include "draw_sprites.h"

#include <cstdlib>

#include "framework/keypad_direction.h"
#include "framework/pictures.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "picture_files.h"
#include "shots.h"
#include "sprite_types.h"
#include "view.h"

int16_t current_palette = 0;

namespace {

// Wide enough that every map x lies left of the window's right edge.
constexpr int32_t kUnboundedWidth = 0x10000;

// Null for a number outside the table or while there is no table; frog_draw_all then skips the
// entry.
const SpriteType* type_of(int16_t number) {
    if (sprite_types == nullptr || number < 0 || number >= sprite_type_count)
        return nullptr;
    return &sprite_types[number];
}

bool in_window(int32_t x, int32_t y, int32_t w, int32_t h, const DrawWindow& window) {
    return x < window.x + window.w && y < window.y + window.h && window.x < x + w &&
           window.y < y + h;
}

// Blits after clip_top; false when clip_top left nothing.
bool blit_sprite(const FrameRect& frame, int32_t x, int32_t y, bool mirrored, SDL_Surface* target) {
    // A negative size becomes 0 here, because the cast to Uint16 would turn -1 into 65535.
    SDL_Rect source{frame.x, frame.y, static_cast<Uint16>(frame.w < 0 ? 0 : frame.w),
                    static_cast<Uint16>(frame.h < 0 ? 0 : frame.h)};
    SDL_Rect place{static_cast<Sint16>(x), static_cast<Sint16>(y), source.w, source.h};
    if (clip_top(&place, &source) != 0)
        return false;
    if (mirrored) {
        blit_mirrored(sprite_sheet, &source, target, &place, sprite_sheet_mirror());
    } else {
        SDL_BlitSurface(sprite_sheet, &source, target, &place);
    }
    return true;
}

// Runs before sprites_draw looks up any type, so a whole frame uses one set. Clearing the flag
// makes one request cause one reload.
void reload_sprite_set() {
    sprites_free();
    shot_pool_alloc();  // every shot in flight is gone
    set_sprite_sheet(load_keyed_picture(sprite_picture_path));
    if (sprite_sheet == nullptr)
        end_for_missing_picture(sprite_picture_path);
    sprites_load(sprite_file_path);
    sprites_reload_pending = 0;
}

}  // namespace

// A view clear of both map ends takes one pass. Suppose kPlayerViewX is 160, the view 320 wide and
// the map 1000. At px 900 left is 740 and 740 + 320 passes 1000, so the map's start is drawn with
// dx 260: x 10 lands at 270. At px 100 left is -60: the start gets dx 60, then left becomes 940
// and x 950 lands at 10.
DrawPassPlan plan_sprite_passes(int16_t px, int16_t py) {
    DrawPassPlan plan{};
    int32_t left = px - kPlayerViewX;
    int32_t top = py - kPlayerViewY;
    int32_t width = kViewWidth;
    int32_t height = kViewHeight;
    int32_t dy = 0;
    if (top < 0) {
        dy = kMapTopRow - std::abs(static_cast<int32_t>(py));
        top = 0;
    }
    if (top + kViewHeight > map_height)
        height = map_height - top;
    if (left < 0) {
        plan.passes[plan.pass_count++] =
            DrawPass{{0, top, kViewWidth + left, height}, kPlayerViewX - px, dy};
        width = kPlayerViewX - px;
        left = map_width - (kPlayerViewX - px);
    }
    // After the left-end branch left + width equals map_width exactly, so this branch follows and
    // the plan reaches three passes.
    if (left + width >= map_width) {
        // Near the left end this draws again, in place, what the pass before drew.
        plan.passes[plan.pass_count++] =
            DrawPass{{0, top, kUnboundedWidth, height}, map_width - left, dy};
        width = map_width;
    }
    plan.passes[plan.pass_count++] = DrawPass{{left, top, width, height}, 0, dy};
    return plan;
}

void sprites_draw(SDL_Surface* target) {
    if (sprites_reload_pending)
        reload_sprite_set();
    const Frog& player = frog_table[player_frog];
    const DrawPassPlan plan = plan_sprite_passes(player.x, player.y);
    for (int i = 0; i < plan.pass_count; ++i) {
        frog_draw_all(plan.passes[i].dx, plan.passes[i].dy, plan.passes[i].window, target);
    }
}

void frog_draw_all(int32_t dx, int32_t dy, const DrawWindow& window, SDL_Surface* target) {
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        const Frog& frog = frog_table[i];
        const SpriteType* type = type_of(frog.state);
        if (type == nullptr)
            continue;
        if (frog.frame == 0) {
            // In or out of the window: the state's sound, and the player's palette variant.
            if (type->sound != 0)
                sound_play(type->sound, 0);
            // Comparing with the last selection keeps select_palette from running again in every
            // pass and frame.
            if (i == player_frog && type->palette != current_palette) {
                current_palette = type->palette;
                select_palette(target, current_palette);
            }
        }
        if (!in_window(frog.x, frog.y, type->w, type->h, window))
            continue;
        const FrameRect* frame = sprite_frame_rect(type, frog.frame);
        if (frame == nullptr)
            continue;
        // Centred on the type's size, so frames of different sizes share one top left corner. With
        // type->w 40, frog.x 300, window.x 250 and dx 0 the left edge is 300 - 250 - 20 = 30.
        blit_sprite(*frame, frog.x - window.x + dx - type->w / 2,
                    frog.y - window.y + dy - type->h / 2, keypad_leftward(frog.dir), target);
    }
    if (shots == nullptr)
        return;
    for (int k = 0; k < kShotPoolSlots; ++k) {
        const Shot& shot = shots[k];
        if (shot.type == kNoShot)
            continue;
        const SpriteType* type = type_of(shot.type);
        if (type == nullptr)
            continue;
        // A shot outside the window skips the blit but still reaches the sound below; one inside
        // that clipping removes entirely does not.
        if (in_window(shot.x, shot.y, type->w, type->h, window)) {
            const FrameRect* frame = sprite_frame_rect(type, shot.frame);
            if (frame == nullptr)
                continue;
            // Centred on the current frame's own size.
            // KEPT(gribbleton-shots-mirrored-left-only): only a shot going left is mirrored, not
            // one going up-left or down-left.
            const bool drawn =
                blit_sprite(*frame, shot.x - window.x + dx - frame->w / 2,
                            shot.y - window.y + dy - frame->h / 2, shot.dir == kKeypadLeft, target);
            if (!drawn)
                continue;
        }
        if (type->sound != 0 && shot.frame == 0)
            sound_play(type->sound, 0);
    }
}
