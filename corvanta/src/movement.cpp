#include "movement.h"

#include "framework/keypad_direction.h"
#include "game_state.h"
#include "random_upto.h"
#include "world.h"
#include "wrap16.h"

namespace {

// How far inside an edge a fish or predator is put back.
constexpr int16_t kEdgeReturn = 24;
// A fish at this y or above counts as past the top edge.
constexpr int16_t kFishTopEdge = 8;
constexpr int16_t kBoostFall = 2;

bool straight_or_none(int16_t direction) {
    return direction == 0 || direction == kKeypadDown || direction == kKeypadLeft ||
           direction == kKeypadRight || direction == kKeypadUp;
}

// The edges, tested in this order, each turning the swimmer. `top_crossed` says whether y is past
// the top edge, which differs for fish and predators.
template <typename Swimmer, typename TopTest>
void keep_inside(Swimmer& s, TopTest top_crossed) {
    if (s.x < 0) {
        s.x = kEdgeReturn;
        s.direction = turn_random(s.direction);
    }
    if (top_crossed(s.y)) {
        s.y = kEdgeReturn;
        s.direction = turn_random(s.direction);
    }
    if (s.x > world_width) {
        s.x = wrap16_add(world_width, -kEdgeReturn);
        s.direction = turn_random(s.direction);
    }
    if (s.y > world_height) {
        s.y = wrap16_add(world_height, -kEdgeReturn);
        s.direction = turn_random(s.direction);
    }
}

}  // namespace

int16_t turn_random(int16_t old) {
    int16_t d = old;
    while (d == old || d < 1 || d > 9 || d == 5)
        d = random_upto(9);
    // KEPT(corvanta-turn-random-5-or-10): after a straight direction the drawn code is raised by
    // one, so 5 and 10 come out; the next move turns them into a stop and a fresh direction.
    if (straight_or_none(old))
        return wrap16_add(d, 1);
    return d;
}

bool keypad_move(int16_t& x, int16_t& y, int16_t direction, int16_t step) {
    if (direction < 1 || direction > 9 || direction == 5)
        return false;
    x = wrap16_add(x, keypad_dx(direction) * step);
    y = wrap16_add(y, keypad_dy(direction) * step);
    return true;
}

void move_all() {
    if (boost != 0)
        boost = wrap16_add(boost, -kBoostFall);

    for (int j = 0; j < fish_count; ++j) {
        Fish& fish = fish_table[j];
        if (fish.state < 0)
            continue;
        const Current& current = current_table[fish.current];
        keypad_move(fish.x, fish.y, current.direction, current.drift);
        const int16_t speed = j == 0 ? wrap16_add(fish.speed, boost) : fish.speed;
        if (!keypad_move(fish.x, fish.y, fish.direction, speed))
            fish.direction = kKeypadRight;
        // KEPT(corvanta-fish-top-edge-8): a fish counts as past the top edge at y 8 or less,
        // a predator only above 0.
        keep_inside(fish, [](int16_t y) { return y <= kFishTopEdge; });
    }

    for (int k = 0; k < active_predators; ++k) {
        Predator& predator = predator_table[k];
        if (!keypad_move(predator.x, predator.y, predator.direction, predator.speed))
            predator.direction = turn_random(predator.direction);
        keep_inside(predator, [](int16_t y) { return y < 0; });
    }
}
