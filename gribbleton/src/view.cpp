/*
 * Turns the player's position into a plan of one or two map pieces plus an optional sky band, then
 * draws the map and its objects from that plan. The map wraps around horizontally, so a view that
 * crosses either end is split in two; vertically it ends, and the sky colour fills the gap.
 * level_draw also carries out a pending level change, so after such a request it has to run before
 * objects_draw, which loads nothing itself. Both object lists pass through draw_objects, which
 * draws and animates in the same step.
 */
#include "view.h"

#include <cstdio>
#include <cstdlib>

#include "data_failure.h"
#include "framework/pictures.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "picture_files.h"

namespace {

constexpr int kTile = 128;
// Below the map's bottom the sky band reaches down to the panel's top, or to the play area's
// bottom when fewer rows than that are left.
constexpr int kSkyBandEnd = kPanelTop;

// Negative sizes become 0 here, because a Uint16 would turn -1 into 65535.
SDL_Rect map_rect(int x, int y, int w, int h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y),
                    static_cast<Uint16>(w < 0 ? 0 : w), static_cast<Uint16>(h < 0 ? 0 : h)};
}

// The horizontal split shared by both views. `wide_right_piece`: the nine objects' second piece
// near the right end keeps the map's whole width.
void split_horizontally(ViewPlan& plan, int x, int y, int h, int32_t target_y, bool right_on_equal,
                        bool wide_right_piece) {
    // With x = -40 the map's last 40 columns fill the view's left edge, and map column 0 starts at
    // view column 40.
    if (x < 0) {
        plan.pieces[0] = ViewPiece{-x, target_y, map_rect(0, y, kViewWidth + x, h)};
        plan.pieces[1] = ViewPiece{0, target_y, map_rect(map_width + x, y, -x, h)};
        plan.piece_count = 2;
    } else if (x + kViewWidth > map_width || (right_on_equal && x + kViewWidth == map_width)) {
        plan.pieces[0] = ViewPiece{map_width - x, target_y, map_rect(0, y, map_width - x, h)};
        // draw_objects uses a piece's width only in its overlap test, so the wide piece lets in
        // more objects without moving any of them.
        plan.pieces[1] =
            ViewPiece{0, target_y, map_rect(x, y, wide_right_piece ? map_width : map_width - x, h)};
        plan.piece_count = 2;
    } else {
        plan.pieces[0] = ViewPiece{0, target_y, map_rect(x, y, kViewWidth, h)};
        plan.piece_count = 1;
    }
}

// Draws and animates one list of level objects for one piece of the view.
void draw_objects(LevelObject* objects, int32_t count, int32_t ox, int32_t oy, const SDL_Rect& view,
                  SDL_Surface* target) {
    if (objects == nullptr)
        return;
    const int vx = view.x, vy = view.y, vw = view.w, vh = view.h;
    for (int32_t i = 0; i < count; ++i) {
        LevelObject& object = objects[i];
        // The comparisons are strict: an object that only touches the view's edge counts as
        // outside. One that overlaps both pieces of a split view is drawn and stepped once for
        // each.
        if (!(object.x < vx + vw && object.y < vy + vh && vx < object.x + object.w &&
              vy < object.y + object.h)) {
            continue;  // outside the view: the animation waits
        }
        if (object.frame >= object.frame_count)
            object.frame = 0;
        const FrameRect* frame = sprite_frame_rect(&object, object.frame);
        if (frame == nullptr)
            continue;
        SDL_Rect source{frame->x, frame->y, static_cast<Uint16>(object.w < 0 ? 0 : object.w),
                        static_cast<Uint16>(object.h < 0 ? 0 : object.h)};
        SDL_Rect place{static_cast<Sint16>(object.x - vx + ox),
                       static_cast<Sint16>(object.y - vy + oy), 0, 0};
        if (clip_top(&place, &source) != 0)
            continue;  // nothing left: neither drawn nor advanced
        SDL_BlitSurface(decor_picture, &source, target, &place);
        // Frame 0 with tick 0 is the start of a cycle, so an animated object sounds once per
        // cycle, and only while it is in view.
        if (object.frame == 0 && object.tick == 0 && object.sound != 0)
            sound_play(object.sound, 0);
        if (object.delay != 0) {
            // A frame lasts delay + 2 draws: with delay 3 the tick climbs from 0 to 4 in four
            // draws, and the fifth resets it and moves on. A delay of 0 holds the frame.
            if (object.delay < object.tick) {
                object.tick = 0;
                ++object.frame;
            } else {
                ++object.tick;
            }
        }
        if (object.frame >= object.frame_count)
            object.frame = 0;
    }
}

void load_pending_level() {
    if (!level_load_pending)
        return;
    // Cleared before loading, so each request is carried out once.
    level_load_pending = 0;
    if (tile_picture != nullptr)
        SDL_FreeSurface(tile_picture);
    tile_picture = load_keyed_picture(tile_picture_path);
    if (tile_picture == nullptr)
        end_for_missing_picture(tile_picture_path);
    use_run_lengths(tile_picture);
    if (decor_picture != nullptr)
        SDL_FreeSurface(decor_picture);
    decor_picture = load_keyed_picture(decor_picture_path);
    if (decor_picture == nullptr)
        end_for_missing_picture(decor_picture_path);
    const LevelFileResult level = level_load(level_file_path);
    if (!level.loaded())
        end_for_bad_data("Error reading " + level.message(level_file_path));
    // Ignored parts of a level file are only reported; the level is still played.
    if (!level.ignored.empty())
        std::fprintf(stderr, "%s\n", level.ignored.c_str());
}

}  // namespace

ViewPlan plan_level_view(int16_t px, int16_t py) {
    ViewPlan plan{};
    int y = py - kPlayerViewY;
    int h = kViewHeight;
    int32_t target_y = 0;
    if (y < 0) {
        // The band is as high as the map is pushed down. The absolute value makes py = -10 give
        // the same height as py = 10, namely kMapTopRow - 10. The height h stays at kViewHeight,
        // so the rows pushed past the bottom are left to clipping.
        int s = kMapTopRow - std::abs(static_cast<int>(py));
        if (s < 0)
            s = 0;
        plan.has_sky_band = s > 0;
        plan.sky_band = map_rect(0, 0, kViewWidth, s);
        target_y = s;
        y = 0;
    } else if (y + kViewHeight > map_height) {
        int remaining = map_height - y;
        if (remaining < 0)
            remaining = 0;
        h = remaining;
        // Once the map's rows reach beyond kSkyBandEnd, the band has to end at kViewHeight, or its
        // height would be negative. Only when the rows stop exactly at kSkyBandEnd is there no
        // band.
        const int band_end = remaining > kSkyBandEnd ? kViewHeight : kSkyBandEnd;
        plan.has_sky_band = remaining < band_end;
        plan.sky_band = map_rect(0, remaining, kViewWidth, band_end - remaining);
    }
    split_horizontally(plan, px - kPlayerViewX, y, h, target_y, true, false);
    return plan;
}

ViewPlan plan_objects_view(int16_t px, int16_t py) {
    ViewPlan plan{};
    int y = py - kPlayerViewY;
    int h = kViewHeight;
    int32_t target_y = 0;
    if (y < 0) {
        // For py = -10 this gives kMapTopRow + 10, where plan_level_view gives kMapTopRow - 10, so
        // the two plans place their pieces differently above the map.
        target_y = kMapTopRow - py;  // no absolute value and no lower bound here
        y = 0;
    } else if (y + kViewHeight > map_height) {
        // The view ends at the map's bottom, as for the level, but no band is filled.
        h = map_height - y < 0 ? 0 : map_height - y;
    }
    split_horizontally(plan, px - kPlayerViewX, y, h, target_y, false, true);
    return plan;
}

void level_draw(SDL_Surface* target) {
    // Comes before planning, because the plan depends on the map's size and the drawing on the new
    // pictures.
    load_pending_level();
    const Frog& player = frog_table[player_frog];
    ViewPlan plan = plan_level_view(player.x, player.y);
    if (plan.has_sky_band)
        SDL_FillRect(target, &plan.sky_band, sky_colour);
    for (int i = 0; i < plan.piece_count; ++i) {
        decor_draw(plan.pieces[i].target_x, plan.pieces[i].target_y, plan.pieces[i].view, target);
    }
}

void objects_draw(SDL_Surface* target) {
    const Frog& player = frog_table[player_frog];
    ViewPlan plan = plan_objects_view(player.x, player.y);
    for (int i = 0; i < plan.piece_count; ++i) {
        animated_objects_draw(plan.pieces[i].target_x, plan.pieces[i].target_y, plan.pieces[i].view,
                              target);
    }
}

void decor_draw(int32_t ox, int32_t oy, SDL_Rect view, SDL_Surface* target) {
    const int32_t vw = view.w, vh = view.h;
    if (vh != 0 && vw != 0) {
        // The first column and row start inside a tile, the later ones at its edge. With view.x =
        // 300, ox = 0 and a width of 320, tx is 44: column 0 starts at 0 from source column 44,
        // column 1 at 84, and column 2 at 212 with its width cut to 108. The view's origin must
        // not be negative, since the remainder would be negative too.
        const int32_t tx = view.x % kTile;
        const int32_t ty = view.y % kTile;
        const int32_t right = ox + vw;
        const int32_t bottom = oy + vh;
        for (int row = 0;; ++row) {
            const int32_t start_y = row == 0 ? oy : oy + (kTile - ty) + (row - 1) * kTile;
            const int32_t source_y = row == 0 ? ty : 0;
            const int32_t source_h =
                start_y + kTile > bottom ? (bottom - start_y) + source_y : kTile;
            for (int column = 0;; ++column) {
                const int32_t start_x = column == 0 ? ox : ox + (kTile - tx) + (column - 1) * kTile;
                const int32_t source_x = column == 0 ? tx : 0;
                const int32_t source_w =
                    start_x + kTile > right ? (right - start_x) + source_x : kTile;
                if (source_w > 0 && source_h > 0) {
                    SDL_Rect source{static_cast<Sint16>(source_x), static_cast<Sint16>(source_y),
                                    static_cast<Uint16>(source_w), static_cast<Uint16>(source_h)};
                    SDL_Rect place{static_cast<Sint16>(start_x), static_cast<Sint16>(start_y), 0,
                                   0};
                    if (clip_top(&place, &source) == 0)
                        SDL_BlitSurface(tile_picture, &source, target, &place);
                }
                if (start_x + source_w >= right)
                    break;
            }
            if (start_y + source_h >= bottom)
                break;
        }
    }
    // Comes after the tiles so that the objects lie on top of them; it runs even for a view of
    // zero size.
    draw_objects(decor_objects, decor_count, ox, oy, view, target);
}

void animated_objects_draw(int32_t ox, int32_t oy, SDL_Rect view, SDL_Surface* target) {
    draw_objects(nine_objects, nine_count, ox, oy, view, target);
}
