#include "pickups.h"

#include "framework/rects.h"
#include "framework/sound_table.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "sprite_types.h"

namespace {

constexpr int16_t pickup_energy = 1;
constexpr int16_t pickup_ammo = 2;
constexpr int16_t energy_sound = 18;
constexpr int16_t ammo_sound = 19;

}  // namespace

int pickups_update() {
    for (int i = 0; i < frog_count && i < frog_table_size; ++i) {
        for (int32_t j = 0; j < pickup_count; ++j) {
            Frog& frog = frog_table[i];
            const int16_t hw = sprite_half_width(i);
            const int16_t hh = sprite_half_height(i);
            CornerRect box;
            box.x = static_cast<Sint16>(frog.x - hw);
            box.y = static_cast<Sint16>(frog.y - hh);
            box.w = static_cast<Uint16>(frog.x + hw);
            box.h = static_cast<Uint16>(frog.y + hh);

            const SDL_Rect& r = pickup_rects[j];
            const int32_t centre_x = r.x + r.w / 2;
            const int32_t centre_y = r.y + r.h / 2;
            if (point_in_rect(centre_x, centre_y, box) == 0)
                continue;

            if (pickup_kinds[j] == pickup_energy) {
                frog_set_state(i, STATE_STANDING);
                frog.energy = i == 0 ? player_full_energy : enemy_full_energy;
                frog.speed = 0;
                if (i == 0)
                    panel_visible = 1;
                sound_play(energy_sound, 0);
            } else if (pickup_kinds[j] == pickup_ammo) {
                frog.ammo = full_ammo;
                sound_play(ammo_sound, 0);
            }
        }
    }
    return 0;
}
