/*
 * Starts a play over in the tables already loaded: counters and motion are overwritten in place,
 * while table sizes and world dimensions are only read. The music is merely recorded as a cue, so
 * the caller has to play the cues afterwards. The dump reads the same tables and changes nothing.
 */
#include "respawn.h"

#include <cstdio>

#include "game_state.h"
#include "random_upto.h"
#include "sound_bank.h"
#include "world.h"
#include "wrap16.h"

void respawn_all(SoundCues& sounds) {
    score = 0;
    active_predators = 0;
    frame_counter = 0;
    saves = 0;
    kills = 0;
    // Drawn in this order for each: speed, x, y, direction. `sprite` and `current` stay.
    for (int j = 0; j < fish_count; ++j) {
        Fish& fish = fish_table[j];
        // Entry 0 gets a fixed 6 and uses up no draw; the others get 4 to 7, a draw of 1 to 4 plus
        // 3.
        fish.speed = j == 0 ? int16_t{6} : wrap16(random_upto(4) + 3);
        fish.x = random_upto(world_width);
        fish.y = random_upto(world_height);
        fish.frame = 0;
        fish.tick = 0;
        fish.direction = random_upto(9);
        fish.state = kFree;
    }
    for (int k = 0; k < predator_count; ++k) {
        Predator& predator = predator_table[k];
        // The same scheme one step faster: 6 for entry 0, 5 to 8 for the rest.
        predator.speed = k == 0 ? int16_t{6} : wrap16(random_upto(4) + 4);
        predator.x = random_upto(world_width);
        predator.y = random_upto(world_height);
        predator.frame = 0;
        predator.tick = 0;
        predator.direction = random_upto(9);
        predator.ai_timer = 0;
    }
    player().state = kAlive;
    sounds.loop(kSlotMusic);
}

void debug_dump() {
    const Fish& p = player();
    std::fprintf(stderr, "Fish %d x:%d y:%d s:%d r:%d a:%d f:%d\n", 0, p.x, p.y, p.speed,
                 p.direction, p.extra2, p.state);
    std::fprintf(stderr, "\n-- Predator  Activenum = %d --\n", active_predators);
    for (int k = 0; k < predator_count; ++k) {
        const Predator& q = predator_table[k];
        std::fprintf(stderr, "P-%d x:%d y:%d s:%d r:%d a:%d\n", k, q.x, q.y, q.speed, q.direction,
                     q.extra2);
    }
    std::fprintf(stderr, "\n-- Current --\n");
    for (int i = 0; i < current_count; ++i) {
        const Current& c = current_table[i];
        std::fprintf(stderr, "C-%d: p:%d r:%d s:%d f:%d\n", i, c.population, c.direction, c.extra,
                     c.drift);
    }
}
