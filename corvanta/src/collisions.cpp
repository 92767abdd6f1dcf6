/*
 * Settles one frame's contacts between fish, islands and predators, working on the world's shared
 * tables and the saves, score and kills counters. Boxes are rebuilt from current positions, and
 * play_frame runs the pass after move_all so that they match the moved world. Fish are handled
 * before any predator turns, because a predator's direction decides whether its catching box is
 * mirrored.
 */
#include "collisions.h"

#include "framework/keypad_direction.h"
#include "framework/rects.h"
#include "game_state.h"
#include "movement.h"
#include "picture_variants.h"
#include "sound_bank.h"
#include "world.h"
#include "wrap16.h"

// The island's x and y are its sprite's centre, so half the size is taken off before the box
// offset is added. With x 400, width 100, box_x 10 and box_w 60, the box runs from 360 to 420.
CornerRect island_box(int i) {
    const Island& island = island_table[i];
    const SpriteDef& def = sprite_defs[island.sprite];
    const int16_t left = wrap16(island.x - sprite_width(island.sprite) / 2 + def.box_x);
    const int16_t top = wrap16(island.y - sprite_height(island.sprite) / 2 + def.box_y);
    return corner_rect(left, top, wrap16(left + def.box_w), wrap16(top + def.box_h));
}

PredatorBox predator_box(int k, bool facing_mirrored, int16_t margin) {
    const Predator& predator = predator_table[k];
    const SpriteDef& def = sprite_defs[predator.sprite];
    const int16_t half_w = static_cast<int16_t>(sprite_width(predator.sprite) / 2);
    const int16_t half_h = static_cast<int16_t>(sprite_height(predator.sprite) / 2);
    int16_t left = wrap16(predator.x - half_w + def.box_x);
    // Mirroring measures the offset from the frame's other side: frame width 80, box_x 10 and
    // box_w 30 give 40 instead of 10.
    if (facing_mirrored && keypad_leftward(predator.direction)) {
        const uint16_t frame_w = sprite_frame(predator.sprite, predator.frame).w;
        left = wrap16(predator.x - half_w + (frame_w - def.box_x - def.box_w));
    }
    int16_t top = wrap16(predator.y - half_h + def.box_y);
    int16_t right = wrap16(left + def.box_w);
    int16_t bottom = wrap16(top + def.box_h);
    left = wrap16(left - margin);
    top = wrap16(top - margin);
    right = wrap16(right + margin);
    bottom = wrap16(bottom + margin);
    // Tested after the margin is added: with margin 3, a box whose left was 2 starts at -1 and
    // counts as outside.
    const bool inside = left >= 0 && top >= 0 && right <= world_width && bottom <= world_height;
    return PredatorBox{corner_rect(left, top, right, bottom), inside};
}

void check_collisions(SoundCues& sounds) {
    const Fish& leader = player();
    const CornerRect save_square = corner_rect(leader.x - kSaveReach, leader.y - kSaveReach,
                                               leader.x + kSaveReach, leader.y + kSaveReach);

    for (int j = 0; j < fish_count; ++j) {
        Fish& fish = fish_table[j];
        if (fish.state < 0)
            continue;
        // A fish saved here goes on through the island and predator tests below in its new state.
        if (j != 0 && fish.state == kFree && point_inside(fish.x, fish.y, save_square)) {
            fish.state = kAlive;
            saves = wrap16_add(saves, 1);
            score = wrap16_add(score, 1);
            sounds.start(kSlotSaved, 0);
        }
        for (int i = 0; i < island_count; ++i) {
            // KEPT(corvanta-islands-turn-player): the player is turned by islands like any fish.
            if (point_inside(fish.x, fish.y, island_box(i)))
                fish.direction = turn_random(fish.direction);
        }
        for (int k = 0; k < active_predators; ++k) {
            const PredatorBox catcher = predator_box(k, true, j == 0 ? kPlayerMargin : 0);
            if (!catcher.inside_world || !point_inside(fish.x, fish.y, catcher.box))
                continue;
            // KEPT(corvanta-player-death-takes-a-save): the player's death also takes a save,
            // and each further predator catching the dead player adds another kill.
            if (saves != 0 && fish.state > 0)
                saves = wrap16_add(saves, -1);
            // The state changes after the saves test above, which needs its value from before this
            // catch.
            if (j == 0 || fish.state > 0) {
                kills = wrap16_add(kills, 1);
                fish.state = kEaten;
                sounds.start(kSlotClick, 0);
            }
        }
    }

    for (int k = 0; k < active_predators; ++k) {
        // The unmirrored box does not depend on direction, so it stays valid while the islands
        // below turn the predator.
        const CornerRect box = predator_box(k, false, 0).box;
        for (int i = 0; i < island_count; ++i) {
            // KEPT(corvanta-island-overlap-one-sided): only the island box's corners are tried
            // against the predator's box, so a predator wider than an island's box can pass it.
            if (rects_overlap(island_box(i), box))
                predator_table[k].direction = turn_random(predator_table[k].direction);
        }
    }
}
