/*
 * Turns the state of the sea into pad presses, one list for each frame of play. A frame first
 * settles whether to end the play, then whether an active predator is near enough to flee from;
 * otherwise it chases the cheapest free fish. Either way the wanted heading goes through the
 * island check, and a direction button is pressed just when the result differs from the player's
 * heading. Headings are places in an eight-step ring, so a turn is index arithmetic modulo 8.
 */
#include "bot_player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "collisions.h"
#include "framework/keypad_direction.h"
#include "game_state.h"
#include "platform/pad_buttons.h"
#include "world.h"

namespace {

// A predator this close makes the bot flee.
constexpr int kDanger = 96;
// Free fish this close to a predator are worth less.
constexpr int kCrowded = 110;

int pad_button_of(int16_t direction) {
    switch (direction) {
    case kKeypadUp: return kPadUp;
    case kKeypadUpLeft: return kPadUpLeft;
    case kKeypadLeft: return kPadLeft;
    case kKeypadDownLeft: return kPadDownLeft;
    case kKeypadDown: return kPadDown;
    case kKeypadDownRight: return kPadDownRight;
    case kKeypadRight: return kPadRight;
    default: return kPadUpRight;
    }
}

bool free_fish_left() {
    for (int j = 1; j < fish_count; ++j) {
        if (fish_table[j].state == kFree)
            return true;
    }
    return false;
}

// The keypad directions in turning order, so that a neighbour is one step away.
constexpr int16_t kRing[8] = {kKeypadRight, kKeypadDownRight, kKeypadDown, kKeypadDownLeft,
                              kKeypadLeft,  kKeypadUpLeft,    kKeypadUp,   kKeypadUpRight};

int ring_index(int16_t direction) {
    for (int i = 0; i < 8; ++i) {
        if (kRing[i] == direction)
            return i;
    }
    return 0;
}

// The box's w and h serve as its right and bottom edges, not as sizes. Each side is widened by 6
// and the test is strict: for a box x 276-324, x 271 is inside and 270 is not.
bool inside_an_island(int x, int y) {
    for (int i = 0; i < island_count; ++i) {
        const CornerRect box = island_box(i);
        if (x > box.x - 6 && x < box.w + 6 && y > box.y - 6 && y < box.h + 6)
            return true;
    }
    return false;
}

}  // namespace

// Screen y grows downward, so atan2's positive angles turn clockwise as the ring does. The angle
// rounds to -4 to 4 eighths of a turn, and adding 8 makes it a ring index: straight up is -2, then
// 6, kKeypadUp.
int16_t BotPlayer::direction_toward(int dx, int dy) {
    const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
    int sector = static_cast<int>(std::lround(angle / (M_PI / 4)));
    sector = (sector + 8) % 8;
    return kRing[sector];
}

int16_t BotPlayer::flee_direction() {
    // The direction whose next few frames keep farthest from where the predators will be, and
    // away from the edges, where the sea turns the fish about.
    const Fish& p = player();
    const int reach = 30;
    int16_t best_direction = p.direction;
    double best = -1e9;
    for (int16_t d : kRing) {
        const int x = p.x + keypad_dx(d) * reach;
        const int y = p.y + keypad_dy(d) * reach;
        double score = 1e9;
        for (int k = 0; k < active_predators; ++k) {
            const Predator& q = predator_table[k];
            const int qx = q.x + keypad_dx(q.direction) * q.speed * 3;
            const int qy = q.y + keypad_dy(q.direction) * q.speed * 3;
            score = std::min(score, std::hypot(x - qx, y - qy));
        }
        const int margin = 40;
        // Penalties are in pixels of distance: a spot 150 from the nearest predator but by the
        // edge scores 30 and loses to an open one at 40.
        if (x < margin || y < margin || x > world_width - margin || y > world_height - margin)
            score -= 120;
        if (inside_an_island(x, y))
            score -= 60;
        if (score > best) {
            best = score;
            best_direction = d;
        }
    }
    return best_direction;
}

int16_t BotPlayer::around_islands(int16_t direction) {
    const Fish& p = player();
    const int step = 6 + boost + 12;
    // The smallest turns come first, up to three steps each way; a full reversal is not tried.
    // When all seven are blocked the wanted direction stands.
    for (int turn : {0, 1, -1, 2, -2, 3, -3}) {
        const int16_t d = kRing[(ring_index(direction) + turn + 8) % 8];
        const int x = p.x + keypad_dx(d) * step;
        const int y = p.y + keypad_dy(d) * step;
        if (!inside_an_island(x, y))
            return d;
    }
    return direction;
}

std::vector<PadAction> BotPlayer::play_frame() {
    std::vector<PadAction> actions;
    const Fish& p = player();
    if (quit_pressed_ || p.state < 0)
        return actions;
    if (frame_counter >= frame_limit_ || !free_fish_left()) {
        // Both presses come before both releases, so that L and R are down together.
        actions.push_back({kPadL, true});
        actions.push_back({kPadR, true});
        actions.push_back({kPadL, false});
        actions.push_back({kPadR, false});
        quit_pressed_ = true;
        return actions;
    }

    int nearest = 1 << 30;
    for (int k = 0; k < active_predators; ++k) {
        const int d =
            static_cast<int>(std::hypot(p.x - predator_table[k].x, p.y - predator_table[k].y));
        if (d < nearest)
            nearest = d;
    }
    int16_t wanted;
    bool hurry = false;
    if (nearest < kDanger) {
        wanted = flee_direction();
        hurry = true;
    } else {
        // The nearest free fish, fish near a predator counting as farther.
        int best = 1 << 30;
        target_ = -1;
        for (int j = 1; j < fish_count; ++j) {
            const Fish& f = fish_table[j];
            if (f.state != kFree)
                continue;
            int cost = static_cast<int>(std::hypot(f.x - p.x, f.y - p.y));
            // Each predator within kCrowded adds 400: a fish 200 away with one beside it costs 600
            // and loses to a clear one at 500.
            for (int k = 0; k < active_predators; ++k) {
                if (std::hypot(f.x - predator_table[k].x, f.y - predator_table[k].y) < kCrowded)
                    cost += 400;
            }
            if (cost < best) {
                best = cost;
                target_ = static_cast<int16_t>(j);
            }
        }
        // The early return above ensures that a free fish exists here, so target_ is no longer -1
        // when it is used as an index.
        const Fish& f = fish_table[target_];
        wanted = direction_toward(f.x - p.x, f.y - p.y);
        // A crowded fish costs at least 400, so it is chased in a hurry however near it is.
        hurry = best > 260;
    }
    wanted = around_islands(wanted);
    if (wanted != p.direction) {
        actions.push_back({pad_button_of(wanted), true});
        actions.push_back({pad_button_of(wanted), false});
    }
    if (hurry && boost <= 3) {
        actions.push_back({kPadB, true});
        actions.push_back({kPadB, false});
    }
    return actions;
}
