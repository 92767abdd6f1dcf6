/*
 * Tests every frog in play against every pickup and writes the refills straight into the frog
 * table. No pickup is removed or marked here, so several frogs can use the same one in a single
 * call.
 */
#include "pickups.h"

#include "framework/rects.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "sprite_types.h"

namespace {

constexpr int16_t kEnergySound = 18;
constexpr int16_t kAmmoSound = 19;

}  // namespace

int pickups_update(FrameCues& cues) {
    for (int i = 0; i < frog_count && i < kFrogTableSize; ++i) {
        for (int32_t j = 0; j < pickup_count; ++j) {
            Frog& frog = frog_table[i];
            // Read again for each pickup, since the size follows the frog's state and an energy
            // pickup sets that state.
            const int16_t hw = sprite_half_width(i);
            const int16_t hh = sprite_half_height(i);
            CornerRect box;
            box.x = static_cast<Sint16>(frog.x - hw);
            box.y = static_cast<Sint16>(frog.y - hh);
            // w and h hold the right and bottom edges: x 100 with half width 20 gives 80 and 120.
            box.w = static_cast<Uint16>(frog.x + hw);
            box.h = static_cast<Uint16>(frog.y + hh);

            const SDL_Rect& r = pickup_rects[j];
            const int32_t centre_x = r.x + r.w / 2;
            const int32_t centre_y = r.y + r.h / 2;
            if (point_in_rect(centre_x, centre_y, box) == 0)
                continue;

            if (pickup_kinds[j] == kPickupEnergy) {
                frog_set_state(i, kStateStanding);
                frog.energy = i == 0 ? kPlayerFullEnergy : kEnemyFullEnergy;
                frog.speed = 0;
                if (i == 0)
                    panel_visible = 1;
                cues.sound(kEnergySound);
            } else if (pickup_kinds[j] == kPickupAmmo) {
                // Set, not added, so leftover ammunition does not stack.
                frog.ammo = kFullAmmo;
                cues.sound(kAmmoSound);
            }
        }
    }
    return 0;
}
