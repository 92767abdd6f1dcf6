#include "predators.h"

#include "behaviour.h"
#include "framework/keypad_direction.h"
#include "movement.h"
#include "random_upto.h"
#include "world.h"
#include "wrap16.h"

namespace {

// The decision draw of 1 to 96: up to 31 seek the busiest current, up to 59 chase, above turn.
constexpr float kDecisionDraw = 96;
constexpr int16_t kSeekUpTo = 31;
constexpr int16_t kChaseUpTo = 59;
// Predators whose index is above predator_count - 4 always chase.
constexpr int16_t kHunters = 4;

int16_t row_of(int16_t current) {
    return static_cast<int16_t>(current / kGridWidth);
}
int16_t column_of(int16_t current) {
    return static_cast<int16_t>(current % kGridWidth);
}

// Sets `direction` to the diagonal that leads from current `from` toward current `to` of the grid
// when `to` lies off both its row and its column; otherwise leaves it and returns false.
bool diagonal_between(int16_t from, int16_t to, int16_t& direction) {
    const int16_t row = row_of(from);
    const int16_t column = column_of(from);
    const int16_t target_row = row_of(to);
    const int16_t target_column = column_of(to);
    if (target_row < row && target_column < column)
        direction = kKeypadUpLeft;
    else if (target_row > row && target_column > column)
        direction = kKeypadDownRight;
    else if (target_row < row && target_column > column)
        direction = kKeypadUpRight;
    else if (target_row > row && target_column < column)
        direction = kKeypadDownLeft;
    else
        return false;
    return true;
}

}  // namespace

void predator_chase(int k) {
    Predator& predator = predator_table[k];
    const Fish& target = player();
    if (predator.current == target.current) {
        predator.direction =
            diagonal_toward(predator.x, predator.y, target.x, target.y, predator.direction);
        return;
    }
    diagonal_between(predator.current, target.current, predator.direction);
}

int predator_seek_current(int k) {
    Predator& predator = predator_table[k];
    int16_t target = 0;
    int16_t best = 0;
    for (int16_t i = 0; i < current_count; ++i) {
        if (current_table[i].population > best) {
            best = current_table[i].population;
            target = i;
        }
    }
    if (predator.current == target)
        return 1;
    if (diagonal_between(predator.current, target, predator.direction))
        return 0;
    const int16_t row = row_of(predator.current);
    const int16_t column = column_of(predator.current);
    const int16_t target_row = row_of(target);
    const int16_t target_column = column_of(target);
    if (target_column == column && target_row > row)
        predator.direction = kKeypadDown;
    else if (target_column == column && target_row < row)
        predator.direction = kKeypadUp;
    else if (target_row == row && target_column > column)
        predator.direction = kKeypadRight;
    else if (target_row == row && target_column < column)
        predator.direction = kKeypadLeft;
    return 0;
}

void predator_decision_step(int k) {
    Predator& predator = predator_table[k];
    // KEPT(corvanta-last-three-chase): the last three predators chase the player in every frame
    // and never count toward a decision.
    if (k > predator_count - kHunters) {
        predator_chase(k);
        return;
    }
    predator.ai_timer = wrap16_add(predator.ai_timer, 1);
    if (predator.ai_timer <= kDecisionPeriod)
        return;
    const int16_t r = random_upto(kDecisionDraw);
    if (r <= kSeekUpTo) {
        if (predator_seek_current(k) == 1)
            predator.direction = turn_random(predator.direction);
    } else if (r <= kChaseUpTo) {
        predator_chase(k);
    } else {
        predator.direction = turn_random(predator.direction);
    }
    predator.ai_timer = 0;
}
