#include "bot_player.h"

#include <cstdlib>

#include "enemies.h"
#include "frog_actions.h"
#include "frogs.h"
#include "game_globals.h"
#include "level_map.h"
#include "level_table.h"
#include "platform/pad_buttons.h"
#include "sprite_types.h"

namespace {

// Keypad direction codes in which a frog faces to the right and to the left.
bool faces_right(int16_t dir) {
    return dir == 9 || dir == 6 || dir == 3;
}
bool faces_left(int16_t dir) {
    return dir == 7 || dir == 4 || dir == 1;
}

// A lightning bolt flies 14 pixels a frame for 11 frames from just past the frog's mouth; an
// enemy a little nearer than that is surely in its reach.
constexpr int kFireReach = 160;
// Frogs on the same platform line stand at the same y; a shot hits inside half a frog's height.
constexpr int kRowReach = 11;
// A frog with this energy or less dies when its timer runs out.
constexpr int16_t kDyingEnergy = 18;
// Keypad directions of a frog that faces straight left or right (a hop needs one of them).
constexpr int16_t kDirLeft = 4;
constexpr int16_t kDirRight = 6;
// The enemies' behaviour counts 19 ticks; shots of any weapon fly no further than this.
constexpr int kAiTicks = 19;
constexpr int kEnemyShotReach = 220;
// Enemies facing the player on its row from which a hop off the row pays.
constexpr int kVolleyThreats = 2;
// What ground_at finds under a frog's foot.
constexpr int kOnFloor = -1;
constexpr int kOnPlatform = 1;
// Frames the bot leaves the dead player's frog floating before it presses START.
constexpr int kRestartDelay = 25;

// States in which a frog can fire (and so acts on the pad at all).
bool can_act(int16_t state) {
    return state >= kStateMoving && state <= kSpitLive;
}

void tap(std::vector<PadAction>& out, int button) {
    out.push_back({button, true});
    out.push_back({button, false});
}

// Distance along x from `from` to `to` the short way round the wrapping map.
int wrapped_dx(int from, int to) {
    int dx = to - from;
    if (dx > map_width / 2)
        dx -= map_width;
    if (dx < -map_width / 2)
        dx += map_width;
    return dx;
}

// Living enemies exactly on the player's row (where they fire) that face the player's frog near
// enough for their shots to reach it.
int threats_on_row() {
    const Frog& me = frog_table[player_frog];
    int threats = 0;
    for (int i = 0; i < frog_count; ++i) {
        const Frog& enemy = frog_table[i];
        if (i == player_frog || enemy.state == kStateDead || enemy.y != me.y)
            continue;
        const int dx = wrapped_dx(enemy.x, me.x);
        if (std::abs(dx) < kEnemyShotReach &&
            (dx >= 0 ? faces_right(enemy.dir) : faces_left(enemy.dir)))
            ++threats;
    }
    return threats;
}

// The enemies fire on three ticks of their nineteen. A press now acts in the next frame's input,
// after that frame's world update, so the hop lifts the frog in the frame after it: in time for a
// volley two ticks on.
bool volley_next_but_one() {
    const int tick = (ai_tick + 2) % kAiTicks;
    return tick == 5 || tick == 11 || tick == 17;
}

}  // namespace

int BotPlayer::target_in_reach() {
    const Frog& me = frog_table[player_frog];
    int best = -1;
    int best_dx = kFireReach + 1;
    for (int i = 0; i < frog_count; ++i) {
        const Frog& enemy = frog_table[i];
        // An enemy whose energy is spent dies when its hit is over; a further hit would only
        // start the hit again.
        if (i == player_frog || enemy.state == kStateDead || enemy.energy <= kDyingEnergy)
            continue;
        const int dx = std::abs(wrapped_dx(me.x, enemy.x));
        if (std::abs(enemy.y - me.y) <= kRowReach && dx < best_dx) {
            best = i;
            best_dx = dx;
        }
    }
    return best;
}

std::vector<PadAction> BotPlayer::play_frame() {
    std::vector<PadAction> out;
    ++frames_;
    if (frames_ >= frame_limit_) {
        if (!quit_pressed_) {
            out = {{kPadL, true}, {kPadR, true}, {kPadL, false}, {kPadR, false}};
            quit_pressed_ = true;
        }
        return out;
    }
    const Frog& me = frog_table[player_frog];
    if (me.state == kStateDead) {
        // START brings every frog in play back at a new place, the level kept.
        if (++dead_frames_ > kRestartDelay) {
            tap(out, kPadStart);
            dead_frames_ = 0;
            ++restarts_;
        }
        return out;
    }
    dead_frames_ = 0;
    // The lightning, X steps down to it (the panel wraps the spit round): the only weapon that
    // hurts from the moment it leaves.
    if (weapon != kWeaponLightning) {
        if (weapon >= kWeaponSpit && weapon < kWeaponLightning && fire_latch == 0)
            tap(out, kPadX);
        return out;
    }
    // Down to the floor first: it runs the whole width of the map, and every enemy drops to the
    // player's row and runs along it to the player.
    const int ground = ground_at(me.x, me.y + sprite_half_height(me.state));
    if (ground != kOnFloor) {
        if (ground == kOnPlatform && can_act(me.state) && me.state != kStateJumping)
            tap(out, faces_left(me.dir) ? kPadDownLeft : kPadDownRight);
        return out;
    }
    // On level 8 the enemies' shots pass through one another, so several enemies facing the
    // player on its row are a volley it cannot stand: it hops off the row just before they fire.
    if (level_number == kLastLevel && threats_on_row() >= kVolleyThreats && can_act(me.state) &&
        (me.dir == kDirLeft || me.dir == kDirRight) && volley_next_but_one()) {
        tap(out, kPadUp);
        return out;
    }
    const int target = target_in_reach();
    if (target < 0) {
        // Nobody in reach: stand and let the enemies come.
        if (me.speed != 0 && can_act(me.state))
            tap(out, kPadDown);
        return out;
    }
    const bool right = wrapped_dx(me.x, frog_table[target].x) >= 0;
    if (right ? faces_right(me.dir) : faces_left(me.dir)) {
        if (can_act(me.state))
            tap(out, kPadA);
    } else if (can_act(me.state)) {
        // Standing, a press the other way turns the frog round; walking, it first stops it.
        tap(out, right ? kPadRight : kPadLeft);
    }
    return out;
}
